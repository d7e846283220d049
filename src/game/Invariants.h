// The rules the game state keeps after every action of a game in progress: the road always reaches
// eight steps ahead, the stage follows the step, the player is the sum of the hand, and HP never
// exceeds its limit.
#pragma once

#include <string>

#include "game/GameState.h"

// Empty when every rule holds, otherwise which one is broken and how.
std::string BrokenInvariant(const TGameState& state);
