// The autoplay at the controls: once a tick, it reads the screen (the game state, the scene, where
// the cards are drawn) and makes the next move a player would: leaving the title, reading the story
// and closing it, or the strategy's next action on the board, clicked, double-clicked or dragged
// where the card lies at that moment.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Forecast.h"
#include "Mouse.h"
#include "PlayTally.h"
#include "Strategy.h"

struct TAutoplayOptions {
  TStrategyOptions Strategy;
  bool QuitAfterSave = false;  // end the session once the game has been saved
  int Retries = 0;             // deaths after which play goes on from the title: the save, or a new game
  std::ostream* Trace = nullptr;  // where each action is told, with the step, HP and hand, if anywhere
};

enum class TOutcome { Playing, BetterEnding, OtherEnding, Died, Saved, Stuck };

class TAutoPlayer {
 public:
  TAutoPlayer(const TAutoplayOptions& options, TPlayTally& tally);

  // The message processing of one clock pass: acts once a tick has run since its last action.
  void Pump();

  TOutcome Outcome() const { return outcome_; }
  int Deaths() const { return deaths_; }
  int Saves() const { return saves_; }
  long Events() const { return mouse_.Events(); }
  long Actions() const { return actions_; }

 private:
  void Act();
  void ActOnBoard();
  void ReadStory();
  void Perform(const TAction& action);
  // True when the click point was found; false means the card cannot be hit yet.
  bool PointOnSlot(int slot, int& x, int& y) const;
  bool EmptyPoint(int& x, int& y) const;
  bool SaveHolds() const;
  void Finish(TOutcome outcome);
  void TraceAction(const TAction& action) const;

  TAutoplayOptions options_;
  TStrategy strategy_;
  TMouse mouse_;
  TBattleClock clock_;
  std::int32_t lastActionAt_ = -1;
  TOutcome outcome_ = TOutcome::Playing;
  int deaths_ = 0;
  int saves_ = 0;
  long actions_ = 0;
  long actionsOnThisStep_ = 0;
  std::int32_t lastStep_ = 0;
  int storyClicks_ = 0;
  std::string lastStory_;
};
