// Whether an action left a door unopened behind the player: a chapter of the story lost for good.
#pragma once

#include "game/GameState.h"

// The stage was left from the door's own step with the door still lying there, or leapt out of past
// its door. An opened door has turned into its stone, which may have been taken since.
bool LeftADoorUnopened(const TGameState& before, const TGameState& after);
