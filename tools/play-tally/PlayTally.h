// What a player did with which card, told from the game as it stands before and after each press,
// release and double click: the cards taken into the hand, used from it, fought and beaten on the
// road, the situations that struck, the doors and the gate opened, and the hand cards given to voz.
// The autoplay keeps one while it plays; the headless driver keeps one while it plays a replay.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "game/GameState.h"
#include "shell/InputScript.h"

enum class TCardUse { Taken, Used, Fought, Beaten, Struck, Opened, Binned, Upgraded };
inline constexpr int kCardUseKinds = 8;

// How each card (by its name, in UTF-8) was used, in TCardUse's order.
using TCardUseCounts = std::map<std::string, std::array<int, kCardUseKinds>>;

class TPlayTally final : public TInputWatcher {
 public:
  // Called just before the game sees a press, a release or a double click.
  void BeforeEvent() override;
  // Called just after; doubleClick tells which of them it was.
  void AfterEvent(bool doubleClick) override;

  const TCardUseCounts& Counts() const { return counts_; }
  int Count(TCardUse use) const;
  // The stages whose doors the game as it stands opened on its way: a game resumed from a save this
  // session wrote has opened those the game had when it saved. A save from before the session adds
  // none.
  const std::set<std::int32_t>& DoorsOnTheWay() const { return doors_; }

 private:
  struct TSnapshot {
    TGameState State;
    bool InBattle = false;
    bool Cleared = false;
    bool Title = false;
    bool Board = false;     // the main board was on show, not the title or the story
    int HoverSlot = -1;     // the slot of the card under the mouse, or -1
    int DragSlot = -1;      // the slot of the dragged card, or -1
  };
  static TSnapshot Take();
  void Add(const std::string& name, TCardUse use);
  // The title was left for the board: a new game, or one resumed from the save.
  void LeftTitle();
  // A card was used: if it saved the game, the doors on the way are those of the save.
  void NoteSave();

  std::optional<TSnapshot> before_;
  bool wasTitle_ = true;  // the title was on show after the last event
  TCardUseCounts counts_;
  std::set<std::int32_t> doors_;
  struct TSaved {
    TGameState State;
    std::set<std::int32_t> Doors;
  };
  std::unique_ptr<TSaved> saved_;  // the last save this session wrote
};

// The table as text, one card a line in UTF-8 after a header line:
// "card taken used fought beaten struck opened binned upgraded".
void WriteCardUses(std::ostream& out, const TCardUseCounts& counts);
// Reads such a table and adds it to counts; false when a line is damaged.
bool AddCardUses(std::istream& in, TCardUseCounts& counts);
