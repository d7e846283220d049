// The autoplay at the controls: once a tick, it reads the screen (the game state, the scene, where
// the cards are drawn) and makes the next move a player would: leaving the title, reading the story
// and closing it, or the strategy's next action on the board, clicked, double-clicked or dragged
// where the card lies at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Explorer.h"
#include "Fallbacks.h"
#include "Forecast.h"
#include "ForkedTrials.h"
#include "LinePlan.h"
#include "Mouse.h"
#include "PlayTally.h"
#include "Strategy.h"

// Looking ahead: every commit steps, lines of play are tried in copies of the game, the strategy's
// own and varied ones (varied over the next commit steps, then the strategy alone up to horizon
// steps ahead), and the one that ends best is played. When all of them die, more are tried, up to
// rounds times as many, and then the line goes back to an earlier point and chooses again there.
struct TSearchOptions {
  int Lines = 0;  // lines tried each round; 0 plays the strategy alone
  int Horizon = 60;
  int Commit = 10;
  // A line that dies within this many steps after its commit steps is a dead end; one that dies
  // later is worth the steps it made.
  int Safe = 20;
  int Copies = 1;  // copies that play at once
  int Rounds = 3;
  int PointsKept = 8;  // the earlier points that can be gone back to
  int CallsBack = 6;   // goings back each time the game gets further than before
  // Lingering: the title and the stories draw their pictures from the game's generator, so the ticks
  // a player lingers there before leaving decide the road drawn after. Leaving the title or a story,
  // this many lingers (0, 1, 2, ... ticks) are tried, each with the strategy alone up to horizon
  // steps ahead; 0 leaves at once.
  int Lingers = 0;
  int TitleLingers = 0;  // lingers tried at the title instead, when not 0
  int StoryCalls = 4;                // goings back to the last story's end, each stage
  std::ostream* Progress = nullptr;  // where each choice is told, if anywhere
  std::uint64_t ChoiceSeed = 1;      // the seed of the autoplay's own choices, not the game's
};

struct TAutoplayOptions {
  TStrategyOptions Strategy;
  bool QuitAfterSave = false;     // end the session once the game has been saved
  bool QuitWhenWanted = false;    // end the session once every wanted card has been taken or used
  int Retries = 0;                // deaths after which play goes on from the title: the save, or a new game
  std::ostream* Trace = nullptr;  // where each action is told, with the step, HP and hand, if anywhere
  TSearchOptions Search;
};

enum class TOutcome { Playing, BetterEnding, OtherEnding, Died, Saved, WantedUsed, Stuck };

class TAutoPlayer {
 public:
  TAutoPlayer(const TAutoplayOptions& options, TPlayTally& tally);
  // Looks ahead as options.Search says, trying lines in trials and leaving points in fallbacks.
  void SearchWith(TForkedTrials& trials, TFallbacks& fallbacks);
  // Plays a line the lookahead chose, with options.Search as it was chosen with.
  void Follow(const TLinePlan& line);

  // The message processing of one clock pass: acts once a tick has run since its last action.
  void Pump();

  TOutcome Outcome() const { return outcome_; }
  int Deaths() const { return deaths_; }
  int Saves() const { return saves_; }
  long Events() const { return mouse_.Events(); }
  long Actions() const { return actions_; }
  // The line chosen so far, when looking ahead.
  const TLinePlan& Line() const { return chosen_; }
  // The game followed went otherwise than when its line was chosen.
  bool Drifted() const { return drifted_; }
  // The choices of the line followed so far.
  std::size_t Followed() const { return followed_; }

 private:
  void Act();
  bool SearchDue() const;
  // Tries the lines from here and goes on with the best; a copy goes on with the line it tries.
  void ChooseLine();
  // Tries count choices a round, for up to rounds rounds, each in a copy that plays on to the
  // horizon, and gives the best; a copy gives the choice it tries. Where every choice dies, the line
  // calls back an earlier point instead. atStory, the strategy alone tries the roads the lingers
  // give, and its death says less than the lookahead on the board will find: only a death among the
  // cards drawn before the door, which no linger changes, counts so.
  TLineChoice Choose(int count, int rounds, const std::function<TLineChoice(int)>& choiceOf, bool atStory);
  void FollowLine();
  // True while the player lingers before leaving the title or a story: each tick, once the ticks to
  // linger are chosen.
  bool Lingers();
  int ChooseLinger();
  void PlayLine(const TLineChoice& choice);
  bool TrialOver() const;
  // In a copy: once a door is opened, a death past the cards already drawn after it is no dead end.
  void NoteTrialDoors();
  // In a copy on the board: plays the line on to where it is judged by calling the board's rules
  // directly, with no clicks and no ticks between them. The same game, far quicker: the board's ticks
  // only draw, and draw nothing from the game's generator.
  [[noreturn]] void PlayTrialDirectly();
  // Where a tried line got to, as one number: an ending above all, death below all, and between
  // them the doors opened, the steps made, the HP and the hand.
  double LineValue() const;
  // The kinds of wanted card taken or used so far.
  int WantedUsed() const;
  void ActOnBoard(bool directly);
  void ReadStory();
  // The action by clicks where its card lies; false when the card cannot be hit yet.
  bool Perform(const TAction& action);
  // The action by the board's own rules, as the click would have it.
  void PerformDirectly(const TAction& action);
  // Carries the action out by press, and tells the strategy and the battle clock what it did.
  void Carry(const TAction& action, const std::function<void()>& press);
  // True when the click point was found; false means the card cannot be hit yet.
  bool PointOnSlot(int slot, int& x, int& y) const;
  bool EmptyPoint(int& x, int& y) const;
  bool SaveHolds() const;
  // The ending the gate taken leads to, by the score of the hand.
  static TOutcome EndingReached();
  void Finish(TOutcome outcome);
  void TraceAction(const TAction& action) const;

  TAutoplayOptions options_;
  TStrategy strategy_;
  TPlayTally& tally_;
  TForkedTrials* trials_ = nullptr;
  TFallbacks* fallbacks_ = nullptr;
  const TLinePlan* follow_ = nullptr;
  std::size_t followed_ = 0;
  bool drifted_ = false;
  TLinePlan chosen_;
  TExplorer explorer_;
  // The action decided on whose card could not be hit yet: tried again next tick, not decided
  // anew, so that the decisions come one to an action, clicked or played directly.
  std::optional<TAction> pending_;
  std::int32_t commitEnd_ = 0;       // the step where the line played now is looked at again
  std::int32_t trialEnd_ = 0;        // in a copy: the step where the line tried is judged
  std::int32_t trialSafeUntil_ = 0;  // in a copy: a death before this step is a line's dead end
  int trialDoors_ = 0;               // in a copy: the doors opened so far
  int trialWanted_ = 0;              // in a copy: the kinds of wanted card used when it began
  // The game can no longer be the one sought: a door was walked past unopened, or, aiming for the
  // better ending, its 20 points were put out of reach.
  bool goalLost_ = false;
  TMouse mouse_;
  TBattleClock clock_;
  std::int32_t lastActionAt_ = -1;
  TOutcome outcome_ = TOutcome::Playing;
  int deaths_ = 0;
  int saves_ = 0;
  long actions_ = 0;
  long actionsOnThisStep_ = 0;
  std::int32_t lastStep_ = 0;
  bool lingerChosen_ = false;
  int lingerLeft_ = 0;
  int storyClicks_ = 0;
  std::string lastStory_;
};
