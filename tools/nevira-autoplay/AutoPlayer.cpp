#include "AutoPlayer.h"

#include <array>
#include <cstring>
#include <memory>

#include "CardRoles.h"
#include "cards/Character.h"
#include "engine/DrelSaveLoad.h"
#include "engine/DrelTimer.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "game/BoardPlaces.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/StageTexts.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "shell/Scenes.h"
#include "view/BoardState.h"
#include "view/UnitPaint.h"

namespace {

constexpr std::array<int, 2> kStoryText{300, 380};
constexpr std::array<int, 2> kTitle{300, 230};
// Places on the message log where the board has no card at rest.
constexpr std::array<std::array<int, 2>, 5> kEmptyPlaces{{{300, 240}, {420, 250}, {200, 220}, {480, 290}, {300, 300}}};
// A chapter has a handful of paragraphs; a story that never stops is left after this many clicks.
constexpr int kMostStoryClicks = 60;
// Actions on one step: a fight is long when it is hundreds of strikes.
constexpr long kMostActionsOnAStep = 3000;

bool Inside(const TCardRect& rect, int x, int y) { return Contains(rect, x, y); }

// The card the mouse would find at (x, y): the board looks from the current card down to the road.
int TopSlotAt(int x, int y) {
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    const TCard* card = Slots[static_cast<std::size_t>(slot)];
    if (card == DragCard || !IsSet(card->Exists)) continue;
    if (Inside(card->Rect, x, y)) return slot;
  }
  return -1;
}

std::string StoryText() {
  std::string text;
  for (int i = 0; i < StoryLineCount; ++i) text += StoryLines[static_cast<std::size_t>(i)] + '\n';
  return text;
}

struct TBefore {
  TGameState State;
  bool InBattle;
  bool InStory;
};

}  // namespace

TAutoPlayer::TAutoPlayer(const TAutoplayOptions& options, TPlayTally& tally)
    : options_(options), strategy_(options.Strategy), mouse_(tally) {}

void TAutoPlayer::Pump() {
  if (outcome_ != TOutcome::Playing) return;
  const std::optional<std::int32_t> tick = TDrelTimer::LastTime(kTickName);
  // One click acts per tick.
  if (!tick || *tick <= lastActionAt_) return;
  lastActionAt_ = NowMs();
  Act();
}

void TAutoPlayer::Finish(TOutcome outcome) {
  outcome_ = outcome;
  RequestTerminate();
}

void TAutoPlayer::Act() {
  if (InTitle) {
    mouse_.Click(kTitle[0], kTitle[1]);
    return;
  }
  if (InStory) {
    ReadStory();
    return;
  }
  if (Dead) {
    if (deaths_ >= options_.Retries) {
      ++deaths_;
      Finish(TOutcome::Died);
      return;
    }
    ++deaths_;
    // The click takes the board back to the title, whose click resumes the save or begins anew.
    int x = 0, y = 0;
    if (EmptyPoint(x, y)) mouse_.Click(x, y);
    return;
  }
  ActOnBoard();
}

void TAutoPlayer::ReadStory() {
  const std::string shown = StoryText();
  // A click that showed nothing new: the section has ended.
  if (storyClicks_ > 0 && shown == lastStory_) {
    storyClicks_ = 0;
    lastStory_.clear();
    if (Cleared) {
      Finish(Score() >= kNeviraEndingScore ? TOutcome::BetterEnding : TOutcome::OtherEnding);
      return;
    }
    mouse_.Click((kCloseButtonRect.Left + kCloseButtonRect.Right) / 2, (kCloseButtonRect.Top + kCloseButtonRect.Bottom) / 2);
    return;
  }
  if (storyClicks_ >= kMostStoryClicks) {
    Finish(TOutcome::Stuck);
    return;
  }
  lastStory_ = shown;
  ++storyClicks_;
  mouse_.Click(kStoryText[0], kStoryText[1]);
}

void TAutoPlayer::ActOnBoard() {
  if (GameState.Step != lastStep_) {
    lastStep_ = GameState.Step;
    actionsOnThisStep_ = 0;
  }
  if (++actionsOnThisStep_ > kMostActionsOnAStep) {
    Finish(TOutcome::Stuck);
    return;
  }
  Perform(strategy_.Decide(clock_));
}

void TAutoPlayer::Perform(const TAction& action) {
  int x = 0, y = 0;
  const int handSlot = action.Hand + kFirstHandSlot;
  bool placed = false;
  switch (action.Kind) {
    case TAction::TKind::Advance:
      placed = EmptyPoint(x, y);
      break;
    case TAction::TKind::TakeCurrent:
      placed = PointOnSlot(kCurrentSlot, x, y);
      break;
    case TAction::TKind::Use:
    case TAction::TKind::Bin:
      placed = PointOnSlot(handSlot, x, y);
      break;
  }
  // The card is still on its way home under another: the next tick.
  if (!placed) return;

  auto before = std::make_unique<TBefore>();
  std::memcpy(&before->State, &GameState, sizeof GameState);
  before->InBattle = InBattle;
  before->InStory = InStory;
  const bool saving = action.Kind == TAction::TKind::Use && [&] {
    const TRole role = RoleOf(GameState.Hand[action.Hand]);
    return role == TRole::Save || role == TRole::Librarian || role == TRole::Mathematician;
  }();
  const bool sendsIn = action.Kind == TAction::TKind::Use && GameState.Hand[action.Hand].Kind == kKindThreat;
  strategy_.Done(action);
  if (options_.Trace != nullptr) TraceAction(action);
  ++actions_;

  switch (action.Kind) {
    case TAction::TKind::Advance:
    case TAction::TKind::TakeCurrent:
      mouse_.Click(x, y);
      break;
    case TAction::TKind::Use:
      mouse_.DoubleClick(x, y);
      break;
    case TAction::TKind::Bin: {
      // Held by the point grasped, the card follows the mouse onto voz.
      const TCardRect& card = GameState.Hand[action.Hand].Rect;
      const int toX = (kPictureRect.Left + kPictureRect.Right) / 2 + (x - (card.Left + card.Right) / 2);
      const int toY = (kPictureRect.Top + kPictureRect.Bottom) / 2 + (y - (card.Top + card.Bottom) / 2);
      mouse_.Drag(x, y, toX, toY);
      break;
    }
  }

  const bool changed = std::memcmp(&before->State, &GameState, sizeof GameState) != 0 ||
                       before->InBattle != InBattle || before->InStory != InStory;
  if (!changed && action.Kind != TAction::TKind::Advance) strategy_.Refused(action);
  const bool newBattle = InBattle && (!before->InBattle || before->State.Step != GameState.Step);
  if (newBattle) {
    clock_ = TBattleClock::Begin(TotalSpeed(GameState.Player), TotalSpeed(GameState.Current.Foe));
  } else if (before->InBattle && before->State.Current.Foe.HP > 0 &&
             (sendsIn || (action.Kind == TAction::TKind::Advance && before->State.Player.HP > 0))) {
    clock_.Strike();
  }
  if (saving && changed && SaveHolds()) {
    ++saves_;
    if (options_.QuitAfterSave) Finish(TOutcome::Saved);
  }
}

bool TAutoPlayer::SaveHolds() const {
  auto saved = std::make_unique<TGameState>();
  std::string result;
  TDrelSaveLoad::LoadBlock(saved.get(), sizeof(TGameState), result);
  return Succeeded(result) && std::memcmp(saved.get(), &GameState, sizeof GameState) == 0;
}

bool TAutoPlayer::PointOnSlot(int slot, int& x, int& y) const {
  const TCardRect& rect = Slots[static_cast<std::size_t>(slot)]->Rect;
  const int left = std::max(rect.Left, kScreenRect.Left);
  const int right = std::min(rect.Right, kScreenRect.Right);
  const int top = std::max(rect.Top, kScreenRect.Top);
  const int bottom = std::min(rect.Bottom, kScreenRect.Bottom);
  if (left >= right || top >= bottom) return false;
  const std::array<std::array<int, 2>, 5> points{{{(left + right) / 2, (top + bottom) / 2},
                                                  {left + 4, top + 4},
                                                  {right - 5, top + 4},
                                                  {left + 4, bottom - 5},
                                                  {right - 5, bottom - 5}}};
  for (const auto& point : points) {
    if (TopSlotAt(point[0], point[1]) == slot && !Inside(kPictureRect, point[0], point[1])) {
      x = point[0];
      y = point[1];
      return true;
    }
  }
  return false;
}

bool TAutoPlayer::EmptyPoint(int& x, int& y) const {
  for (const auto& point : kEmptyPlaces) {
    if (TopSlotAt(point[0], point[1]) < 0) {
      x = point[0];
      y = point[1];
      return true;
    }
  }
  return false;
}

void TAutoPlayer::TraceAction(const TAction& action) const {
  static constexpr const char* kKinds[] = {"advance", "take", "use", "bin"};
  std::ostream& out = *options_.Trace;
  const TCharacter& player = GameState.Player;
  out << "step " << GameState.Step << " hp " << player.HP << "/" << player.Base.HPMax << " atk " << TotalAttack(player)
      << " def " << TotalDefense(player) << " money " << player.Boost.Money << (InBattle ? " battle" : "") << " | ";
  const TCard& current = GameState.Current;
  if (IsSet(current.Exists)) {
    out << Cp932ToUtf8Lenient(current.Caption.view());
    if (current.Kind == kKindThreat) out << " hp " << current.Foe.HP;
  }
  out << " | hand";
  for (const TCard& card : GameState.Hand) out << ' ' << (IsSet(card.Exists) ? Cp932ToUtf8Lenient(card.Caption.view()) : "-");
  out << " | " << kKinds[static_cast<int>(action.Kind)];
  if (action.Hand >= 0) out << ' ' << Cp932ToUtf8Lenient(GameState.Hand[action.Hand].Caption.view());
  out << '\n';
}
