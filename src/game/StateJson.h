// The game state as one JSON object whose keys are the records' own field names; texts become
// UTF-8 strings. Used by the save inspector and by the headless driver.
#pragma once

#include <string>

#include "game/GameState.h"

std::string StateJson(const TGameState& state);
