/*
 * Defines the zero-initialised game record and the three unsaved flags, all false at start.
 */
#include "game/GameState.h"

TGameState GameState{};
bool InBattle = false;
bool Dead = false;
bool Cleared = false;
