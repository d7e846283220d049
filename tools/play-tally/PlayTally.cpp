#include "PlayTally.h"

#include <cstring>
#include <sstream>

#include "cards/CardRecord.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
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
  snapshot.Title = InTitle;
  snapshot.Board = !InTitle && !InStory;
  snapshot.HoverSlot = SlotIndexOf(HoverCard);
  snapshot.DragSlot = SlotIndexOf(DragCard);
  return snapshot;
}

void TPlayTally::BeforeEvent() {
  before_ = Take();
  // The title may give way to the board on a tick between events.
  if (wasTitle_ && !before_->Title) LeftTitle();
  wasTitle_ = before_->Title;
}

void TPlayTally::LeftTitle() {
  // The title resumes the save when there is one: if it is still the last this session wrote, the
  // game goes on with the doors it had then.
  doors_.clear();
  if (saved_ == nullptr) return;
  auto there = std::make_unique<TGameState>();
  std::string result;
  TDrelSaveLoad::LoadBlock(there.get(), sizeof *there, result);
  if (Succeeded(result) && std::memcmp(there.get(), &saved_->State, sizeof *there) == 0) doors_ = saved_->Doors;
}

void TPlayTally::NoteSave() {
  // Read whole each time: two saves a few milliseconds apart may leave a file of the same inode and
  // time.
  auto saved = std::make_unique<TSaved>();
  std::string result;
  TDrelSaveLoad::LoadBlock(&saved->State, sizeof saved->State, result);
  if (!Succeeded(result) || std::memcmp(&saved->State, &GameState, sizeof GameState) != 0) return;
  saved->Doors = doors_;
  saved_ = std::move(saved);
}

void TPlayTally::AfterEvent(bool doubleClick) {
  const TSnapshot now = Take();
  if (wasTitle_ && !now.Title) LeftTitle();
  wasTitle_ = now.Title;
  if (!before_ || !before_->Board) return;
  const TSnapshot& was = *before_;
  const TCard& wasCurrent = was.State.Current;
  const TCard& nowCurrent = now.State.Current;
  const int handChange = HandCount(now.State) - HandCount(was.State);
  const bool sameStep = was.State.Step == now.State.Step;

  if (!was.Cleared && now.Cleared) Add(NameOf(wasCurrent), TCardUse::Opened);
  // A door turns into its stone where it lies.
  if (sameStep && IsSet(wasCurrent.Exists) && wasCurrent.Kind == kKindStory && !now.Cleared &&
      nowCurrent.Name.view() != wasCurrent.Name.view()) {
    Add(NameOf(wasCurrent), TCardUse::Opened);
    doors_.insert(was.State.Stage);
  }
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
  if (doubleClick && IsHandSlotIndex(was.HoverSlot) && changed) {
    Add(NameOf(was.State.Hand[was.HoverSlot - kFirstHandSlot]), TCardUse::Used);
    NoteSave();
  }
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
