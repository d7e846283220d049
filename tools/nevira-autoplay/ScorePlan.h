// The better ending's plan: which stones and gems to bring to the gate for its 20 points. Stones come
// only from the doors, each on its own step, so the plan is made from those held now, the one on the
// player's step, and those of the doors still to come; of the sets that reach 20 with few enough
// slots at the gate, it takes the one held for the fewest steps, which leaves the hand free longest;
// a step of the first stages, where the hand is weakest, weighs more.
#pragma once

#include <array>

#include "game/GameState.h"

// The most slots the scoring cards may take at the gate.
inline constexpr int kMostScoringSlots = 4;

struct TScorePlan {
  bool Reachable = false;              // some set reaches 20; nothing below holds when it does not
  std::array<bool, kHandSize> Keep{};  // the hand slots whose card the plan keeps
  bool TakeUnderfoot = false;          // the stone on the player's step is taken
};

// The level-0 stone counts as the gem it becomes when voz, made plasma, is given it, as long as a
// plasma card may still come.
TScorePlan PlanScore(const TGameState& state);
// Whether any set, with few enough slots at the gate, still reaches 20.
bool BetterEndingReachable(const TGameState& state);
