#include "PlayTally.h"

#include <cstring>
#include <sstream>

#include "cards/CardRecord.h"
#include "engine/ShiftJis.h"
#include "game/BoardPlaces.h"
#include "view/BoardState.h"

namespace {

constexpr std::array<const char*, kCardUseKinds> kUseNames = {"taken",  "used",   "fought", "beaten",
                                                              "struck", "opened", "binned", "upgraded"};

int HandCount(const TGameState& state) {
  int count = 0;
  for (const TCard& card : state.Hand) count += IsSet(card.Exists) ? 1 : 0;
  return count;
}

bool IsHandSlotIndex(int slot) { return slot >= kFirstHandSlot && slot < kCurrentSlot; }

std::string NameOf(const TCard& card) { return Cp932ToUtf8Lenient(std::string(card.Name.view())); }

}  // namespace

TPlayTally::TSnapshot TPlayTally::Take() {
  TSnapshot snapshot;
  std::memcpy(&snapshot.State, &GameState, sizeof GameState);
  snapshot.InBattle = InBattle;
  snapshot.Cleared = Cleared;
  snapshot.Board = !InTitle && !InStory;
  snapshot.HoverSlot = SlotIndexOf(HoverCard);
  snapshot.DragSlot = SlotIndexOf(DragCard);
  return snapshot;
}

void TPlayTally::BeforeEvent() { before_ = Take(); }

void TPlayTally::AfterEvent(bool doubleClick) {
  if (!before_ || !before_->Board) return;
  const TSnapshot& was = *before_;
  const TSnapshot now = Take();
  const TCard& wasCurrent = was.State.Current;
  const TCard& nowCurrent = now.State.Current;
  const int handChange = HandCount(now.State) - HandCount(was.State);
  const bool sameStep = was.State.Step == now.State.Step;

  if (!was.Cleared && now.Cleared) Add(NameOf(wasCurrent), TCardUse::Opened);
  // A door turns into its stone where it lies.
  if (sameStep && IsSet(wasCurrent.Exists) && wasCurrent.Kind == kKindStory && !now.Cleared &&
      nowCurrent.Name.view() != wasCurrent.Name.view())
    Add(NameOf(wasCurrent), TCardUse::Opened);
  if (sameStep && IsSet(wasCurrent.Exists) && !IsSet(nowCurrent.Exists)) {
    if (handChange == 1)
      Add(NameOf(wasCurrent), TCardUse::Taken);
    else if (wasCurrent.Kind == kKindSituation)
      Add(NameOf(wasCurrent), TCardUse::Struck);
  }
  if (now.InBattle && (!was.InBattle || !sameStep)) Add(NameOf(nowCurrent), TCardUse::Fought);
  // Won: the enemy's card has turned into a coin where it lay.
  if (was.InBattle && !now.InBattle && sameStep && IsSet(nowCurrent.Exists) && nowCurrent.Kind != kKindThreat)
    Add(NameOf(wasCurrent), TCardUse::Beaten);

  const bool changed = std::memcmp(&was.State, &now.State, sizeof was.State) != 0 || was.InBattle != now.InBattle;
  if (doubleClick && IsHandSlotIndex(was.HoverSlot) && changed)
    Add(NameOf(was.State.Hand[was.HoverSlot - kFirstHandSlot]), TCardUse::Used);
  // A release on voz: the dragged card is gone, or has risen a level while voz was plasma.
  if (!doubleClick && IsHandSlotIndex(was.DragSlot)) {
    const TCard& dragged = was.State.Hand[was.DragSlot - kFirstHandSlot];
    if (handChange == -1)
      Add(NameOf(dragged), TCardUse::Binned);
    else if (IsSet(was.State.Upgrade) && !IsSet(now.State.Upgrade))
      Add(NameOf(dragged), TCardUse::Upgraded);
  }
  before_.reset();
}

void TPlayTally::Add(const std::string& name, TCardUse use) { ++counts_[name][static_cast<std::size_t>(use)]; }

int TPlayTally::Count(TCardUse use) const {
  int total = 0;
  for (const auto& [name, uses] : counts_) total += uses[static_cast<std::size_t>(use)];
  return total;
}

void WriteCardUses(std::ostream& out, const TCardUseCounts& counts) {
  out << "card";
  for (const char* use : kUseNames) out << ' ' << use;
  out << '\n';
  for (const auto& [name, uses] : counts) {
    out << name;
    for (int count : uses) out << ' ' << count;
    out << '\n';
  }
}

bool AddCardUses(std::istream& in, TCardUseCounts& counts) {
  std::string line;
  if (!std::getline(in, line) || !line.starts_with("card ")) return false;
  while (std::getline(in, line) && !line.empty()) {
    std::istringstream words(line);
    std::string name;
    std::array<int, kCardUseKinds> uses{};
    words >> name;
    for (int& count : uses) {
      if (!(words >> count) || count < 0) return false;
    }
    std::string rest;
    if (words >> rest) return false;
    for (std::size_t i = 0; i < uses.size(); ++i) counts[name][i] += uses[i];
  }
  return true;
}
