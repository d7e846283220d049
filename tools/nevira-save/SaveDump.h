// The readable dump of a save file's game state: every field, texts in UTF-8.
#pragma once

#include <string>

#include "game/GameState.h"

std::string ReadableDump(const TGameState& state);
