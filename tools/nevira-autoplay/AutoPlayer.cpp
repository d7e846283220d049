#include "AutoPlayer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CardRoles.h"
#include "ScorePlan.h"
#include "UnopenedDoor.h"
#include "cards/Character.h"
#include "engine/DrelSaveLoad.h"
#include "engine/DrelTimer.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "game/BoardActions.h"
#include "game/BoardPlaces.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/StageTexts.h"
#include "game/StoryRequest.h"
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
constexpr double kKindUsedWorth = 40.0;
// A card wanted, taken or used: what the game is played for, worth more than any stretch of road.
constexpr double kWantedUsedWorth = 1e6;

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

// A player who goes on from the save after a death saves often, and holds on to what saves.
TStrategyOptions StrategyOptionsFor(const TAutoplayOptions& options) {
  constexpr int kSaveEveryWhenResumed = 15;
  TStrategyOptions strategy = options.Strategy;
  strategy.ResumesFromSave = options.Retries > 0;
  if (strategy.ResumesFromSave) strategy.SaveEvery = std::min(strategy.SaveEvery, kSaveEveryWhenResumed);
  return strategy;
}

}  // namespace

TAutoPlayer::TAutoPlayer(const TAutoplayOptions& options, TPlayTally& tally)
    : options_(options), strategy_(StrategyOptionsFor(options)), tally_(tally), mouse_(tally) {}

void TAutoPlayer::SearchWith(TForkedTrials& trials, TFallbacks& fallbacks) {
  trials_ = &trials;
  fallbacks_ = &fallbacks;
}

void TAutoPlayer::Follow(const TLinePlan& line) { follow_ = &line; }

void TAutoPlayer::Pump() {
  if (outcome_ != TOutcome::Playing) return;
  const std::optional<std::int32_t> tick = TDrelTimer::LastTime(kTickName);
  // One click acts per tick.
  if (!tick || *tick <= lastActionAt_) return;
  lastActionAt_ = NowMs();
  if (SearchDue()) ChooseLine();
  Act();
  if (trials_ == nullptr || !trials_->InCopy()) return;
  NoteTrialDoors();
  if (TrialOver()) trials_->Report(LineValue());
  if (!InTitle && !InStory) PlayTrialDirectly();
}

void TAutoPlayer::NoteTrialDoors() {
  // The road after a door comes otherwise when the story is lingered over: a death there, past the
  // cards already drawn, is no dead end.
  if (options_.Search.Lingers > 0 && tally_.Count(TCardUse::Opened) > trialDoors_) {
    trialDoors_ = tally_.Count(TCardUse::Opened);
    trialSafeUntil_ = std::min(trialSafeUntil_, GameState.Step + kRoadSize);
  }
}

void TAutoPlayer::PlayTrialDirectly() {
  for (;;) {
    if (Dead) {
      ++deaths_;
      Finish(TOutcome::Died);
    } else {
      ActOnBoard(true);
    }
    NoteTrialDoors();
    if (TrialOver()) trials_->Report(LineValue());
  }
}

bool TAutoPlayer::SearchDue() const {
  const bool searching = trials_ != nullptr && !trials_->InCopy() && options_.Search.Lines > 0;
  return (searching || follow_ != nullptr) && outcome_ == TOutcome::Playing && !InTitle && !InStory && !Dead &&
         GameState.Step >= commitEnd_;
}

void TAutoPlayer::PlayLine(const TLineChoice& choice) {
  explorer_.Begin(choice.Seed, choice.Rate, choice.Step + options_.Search.Commit);
  commitEnd_ = choice.Step + options_.Search.Commit;
}

void TAutoPlayer::FollowLine() {
  if (followed_ < follow_->size() && (*follow_)[followed_].Linger < 0 && (*follow_)[followed_].Step == GameState.Step) {
    PlayLine((*follow_)[followed_++]);
    return;
  }
  drifted_ = true;
  PlayLine({GameState.Step, 0, 0.0});
}

void TAutoPlayer::ChooseLine() {
  if (follow_ != nullptr) {
    FollowLine();
    return;
  }
  const TSearchOptions& search = options_.Search;
  const std::int32_t from = GameState.Step;
  fallbacks_->Reached(from, GameState.Stage);
  // Line 0 is the strategy's own; the others vary it, some a little and some a lot, and more in the
  // later rounds.
  static constexpr double kRates[] = {0.03, 0.06, 0.12, 0.25};
  auto choiceOf = [&](int line) {
    const int round = line / search.Lines;
    const double rate = line == 0 ? 0.0 : std::min(0.5, kRates[(line - 1) % std::size(kRates)] * (1 + round));
    const std::uint64_t seed = search.ChoiceSeed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(from) * 1000003u +
                               static_cast<std::uint64_t>(line);
    return TLineChoice{from, seed, rate};
  };
  PlayLine(Choose(search.Lines, search.Rounds, choiceOf, false));
}

TLineChoice TAutoPlayer::Choose(int count, int rounds, const std::function<TLineChoice(int)>& choiceOf, bool atStory) {
  const TSearchOptions& search = options_.Search;
  const std::int32_t from = GameState.Step;
  // Below this a line dies (or stops) before its horizon.
  constexpr double kDeadEnd = -1e8;
  std::vector<std::optional<double>> values;  // by choice
  std::set<int> failed;                       // choices played from here that came to a dead end further on
  for (int round = 0;;) {
    if (round < rounds) {
      for (int line = round * count; line < (round + 1) * count; ++line) {
        if (trials_->Busy()) values.push_back(trials_->Collect());
        if (trials_->Fork()) {
          trialEnd_ = from + search.Horizon;
          // At a story, only a death among the cards already drawn is the same whatever the linger.
          trialSafeUntil_ = atStory ? from + kRoadSize + 1 : from + search.Commit + search.Safe;
          trialDoors_ = tally_.Count(TCardUse::Opened);
          trialWanted_ = WantedUsed();
          options_.Trace = nullptr;
          return choiceOf(line);
        }
      }
      while (trials_->Playing()) values.push_back(trials_->Collect());
    }
    int best = -1;
    for (int line = 0; line < static_cast<int>(values.size()); ++line) {
      if (values[line] && failed.count(line) == 0 && (best < 0 || *values[line] > *values[best])) best = line;
    }
    const bool deadEnd = best < 0 || *values[best] < kDeadEnd;
    if (deadEnd && round + 1 < rounds) {
      ++round;
      continue;
    }
    if (search.Progress != nullptr)
      *search.Progress << (atStory ? "story at step " : "step ") << from << " round " << round
                       << (deadEnd ? " dead end" : " best ") << (best >= 0 && values[best] ? *values[best] : 0.0)
                       << (atStory && best >= 0 ? " linger " + std::to_string(choiceOf(best).Linger) : std::string())
                       << std::endl;
    // This line speaks for the game no more: the point called back does.
    if (deadEnd && (fallbacks_->CallBack() || fallbacks_->CallBackToStory())) _exit(0);
    if (best < 0) best = 0;
    chosen_.push_back(choiceOf(best));
    if (deadEnd || !fallbacks_->Leave(atStory)) return chosen_.back();
    // Called back: the choice made here died further on.
    chosen_.pop_back();
    failed.insert(best);
    ++round;
  }
}

bool TAutoPlayer::Lingers() {
  if (!lingerChosen_) {
    lingerChosen_ = true;
    lingerLeft_ = ChooseLinger();
  }
  if (lingerLeft_ > 0) {
    --lingerLeft_;
    return true;
  }
  lingerChosen_ = false;
  return false;
}

int TAutoPlayer::ChooseLinger() {
  const TSearchOptions& search = options_.Search;
  if (search.Lingers == 0) return 0;
  const std::int32_t at = GameState.Step;
  if (follow_ != nullptr) {
    if (followed_ < follow_->size() && (*follow_)[followed_].Linger >= 0 && (*follow_)[followed_].Step == at)
      return (*follow_)[followed_++].Linger;
    drifted_ = true;
    return 0;
  }
  if (trials_ == nullptr || trials_->InCopy()) return 0;
  fallbacks_->Reached(at, GameState.Stage);
  // The title's linger chooses the first stages' road, where a hand is weakest: it may try more.
  const int lingers = InTitle && search.TitleLingers > 0 ? search.TitleLingers : search.Lingers;
  return Choose(lingers, 1, [at](int ticks) { return TLineChoice{at, 0, 0.0, ticks}; }, true).Linger;
}

bool TAutoPlayer::TrialOver() const {
  return outcome_ != TOutcome::Playing || Dead || goalLost_ || (!InStory && GameState.Step >= trialEnd_);
}

double TAutoPlayer::LineValue() const {
  const double doors = tally_.Count(TCardUse::Opened);
  switch (outcome_) {
    case TOutcome::BetterEnding:
    case TOutcome::OtherEnding:
      return 1e9 + 1e3 * Score();
    case TOutcome::Stuck:
      return -2e9;
    default:
      break;
  }
  // A step made is worth about the HP a step costs; to the curious, each kind of card used is worth
  // a good stretch of road.
  const double kinds = options_.Strategy.Curious ? kKindUsedWorth * static_cast<double>(tally_.Counts().size()) : 0.0;
  const int wanted = WantedUsed();
  const double reached = 20.0 * doors + 2.0 * GameState.Step + kinds + kWantedUsedWorth * wanted;
  // A door walked past is a chapter of the story lost, and the better ending out of reach is the
  // game's aim lost: a line that does either is worth no more than one that dies there. A line that
  // took a wanted card has done what it was played for, and is no dead end when it dies after.
  if (Dead || outcome_ == TOutcome::Died || goalLost_)
    return GameState.Step < trialSafeUntil_ && wanted == trialWanted_ ? -1e9 + 1e2 * GameState.Step : reached;
  return reached + GameState.Player.HP + strategy_.HandWorth();
}

int TAutoPlayer::WantedUsed() const {
  int wanted = 0;
  for (const auto& [name, uses] : tally_.Counts()) {
    const std::optional<std::string> sjis = Utf8ToCp932(name);
    if (sjis && options_.Strategy.Wanted.count(*sjis) != 0) ++wanted;
  }
  return wanted;
}

TOutcome TAutoPlayer::EndingReached() {
  return Score() >= kNeviraEndingScore ? TOutcome::BetterEnding : TOutcome::OtherEnding;
}

void TAutoPlayer::Finish(TOutcome outcome) {
  outcome_ = outcome;
  RequestTerminate();
}

void TAutoPlayer::Act() {
  // An action waiting for its card belongs to the board it was decided on.
  if (InTitle || InStory || Dead) pending_.reset();
  if (InTitle) {
    if (Lingers()) return;
    mouse_.Click(kTitle[0], kTitle[1]);
    return;
  }
  if (InStory) {
    ReadStory();
    return;
  }
  if (Dead) {
    // A line tried that dies is judged there, never played on from the save.
    const bool inCopy = trials_ != nullptr && trials_->InCopy();
    if (deaths_ >= options_.Retries || inCopy) {
      ++deaths_;
      Finish(TOutcome::Died);
      return;
    }
    ++deaths_;
    // The game goes on from the save with a road drawn anew: the lines are looked at afresh from
    // wherever it resumes, and the aim lost on the way to this death is not lost there.
    commitEnd_ = INT32_MIN;
    goalLost_ = false;
    // The click takes the board back to the title, whose click resumes the save or begins anew.
    int x = 0, y = 0;
    if (EmptyPoint(x, y)) mouse_.Click(x, y);
    return;
  }
  ActOnBoard(false);
}

void TAutoPlayer::ReadStory() {
  const std::string shown = StoryText();
  // A click that showed nothing new: the section has ended.
  if (storyClicks_ > 0 && shown == lastStory_) {
    if (!Cleared && Lingers()) return;
    storyClicks_ = 0;
    lastStory_.clear();
    if (Cleared) {
      Finish(EndingReached());
      return;
    }
    mouse_.Click((kCloseButtonRect.Left + kCloseButtonRect.Right) / 2,
                 (kCloseButtonRect.Top + kCloseButtonRect.Bottom) / 2);
    // The lines tried before went on as if the story were left at once: the road after a linger is
    // looked at afresh.
    commitEnd_ = GameState.Step;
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

void TAutoPlayer::ActOnBoard(bool directly) {
  if (GameState.Step != lastStep_) {
    lastStep_ = GameState.Step;
    actionsOnThisStep_ = 0;
  }
  if (++actionsOnThisStep_ > kMostActionsOnAStep) {
    Finish(TOutcome::Stuck);
    return;
  }
  const TAction action = pending_ ? *pending_ : explorer_.Vary(strategy_.Decide(clock_), strategy_);
  pending_.reset();
  if (directly)
    PerformDirectly(action);
  else if (!Perform(action))
    pending_ = action;
}

bool TAutoPlayer::Perform(const TAction& action) {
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
  if (!placed) return false;

  Carry(action, [&] {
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
  });
  return true;
}

void TAutoPlayer::PerformDirectly(const TAction& action) {
  Carry(action, [&] {
    const bool doubleClick = action.Kind == TAction::TKind::Use;
    tally_.BeforeEvent();
    switch (action.Kind) {
      case TAction::TKind::Advance:
        ::Advance();
        break;
      case TAction::TKind::TakeCurrent:
        ActOnCurrent();
        break;
      case TAction::TKind::Use:
        UseHandCard(GameState.Hand[action.Hand]);
        break;
      case TAction::TKind::Bin:
        BinHandCard(GameState.Hand[action.Hand]);
        break;
    }
    tally_.AfterEvent(doubleClick);
    // No story window opens in a line played directly: the road after the door is one of those
    // a linger could give.
    TakeStoryRequest();
  });
  if (Cleared) Finish(EndingReached());
}

void TAutoPlayer::Carry(const TAction& action, const std::function<void()>& press) {
  auto before = std::make_unique<TBefore>();
  std::memcpy(&before->State, &GameState, sizeof GameState);
  before->InBattle = InBattle;
  before->InStory = InStory;
  const bool reachableBefore = options_.Strategy.AimForScore && strategy_.BetterEndingInReach();
  const bool saving = action.Kind == TAction::TKind::Use && [&] {
    const TRole role = RoleOf(GameState.Hand[action.Hand]);
    return role == TRole::Save || role == TRole::Librarian || role == TRole::Mathematician;
  }();
  const bool sendsIn = action.Kind == TAction::TKind::Use && GameState.Hand[action.Hand].Kind == kKindThreat;
  strategy_.Done(action);
  if (options_.Trace != nullptr) TraceAction(action);
  ++actions_;

  press();

  const bool changed = std::memcmp(&before->State, &GameState, sizeof GameState) != 0 || before->InBattle != InBattle ||
                       before->InStory != InStory;
  if (!changed && action.Kind != TAction::TKind::Advance) strategy_.Refused(action);
  goalLost_ = goalLost_ || LeftADoorUnopened(before->State, GameState) ||
              (reachableBefore && !strategy_.BetterEndingInReach());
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
  const std::set<std::string>& wanted = options_.Strategy.Wanted;
  if (options_.QuitWhenWanted && !wanted.empty() && WantedUsed() == static_cast<int>(wanted.size()))
    Finish(TOutcome::WantedUsed);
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
  for (const TCard& card : GameState.Hand)
    out << ' ' << (IsSet(card.Exists) ? Cp932ToUtf8Lenient(card.Caption.view()) : "-");
  if (options_.Strategy.AimForScore) {
    const TScorePlan& plan = strategy_.ScorePlanNow();
    out << " | plan ";
    if (!plan.Reachable) {
      out << "lost";
    } else {
      out << plan.Upgrades << " plasma";
      if (plan.NextBoughtStep >= 0) out << ", next bought at " << plan.NextBoughtStep;
    }
  }
  out << " | " << kKinds[static_cast<int>(action.Kind)];
  if (action.Hand >= 0) out << ' ' << Cp932ToUtf8Lenient(GameState.Hand[action.Hand].Caption.view());
  out << '\n';
}
