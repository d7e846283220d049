// The better ending's plan: which stones and gems to bring to the gate for its 20 points, and the
// plasma that raises them there. Stones come only from the doors, each on its own step, so the plan is
// made from those held now, the one on the player's step, and those of the doors still to come.
// voz made plasma raises the next card given it one level (the level-0 stone becomes a gem of 10):
// the plasma held now, the cards in sight, and the job steps past them by what they give on average
// each count, a unit raising only a stone held by its step. Of the sets that reach 20 with few
// enough slots at the gate, the plan takes the one held for the fewest steps, a plasma card to buy
// weighing as a slot held for a good while; a step of the first stages, where the hand is weakest,
// weighs more.
#pragma once

#include <array>
#include <cstdint>

#include "game/GameState.h"

// The most slots the scoring cards may take at the gate.
inline constexpr int kMostScoringSlots = 4;

struct TScorePlan {
  bool Reachable = false;              // some set reaches 20; nothing below holds when it does not
  std::array<bool, kHandSize> Keep{};  // the hand slots whose card the plan keeps
  bool TakeUnderfoot = false;          // the stone on the player's step is taken
  int Upgrades = 0;                    // the plasma units the plan raises its stones with
  bool BuyUnderfoot = false;           // the plasma card on the player's step is one of them
  bool UseHeldHeart = false;           // a heart held is given up for its plasma
  std::int32_t NextBoughtStep = -1;    // the step of the next plasma card to buy, -1 when none
  std::int32_t NextBoughtPrice = 0;    // and its price
};

TScorePlan PlanScore(const TGameState& state);
