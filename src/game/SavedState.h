// What a loaded game may hold. The check value of "save.dat" only shows that the file is whole: a
// state edited by hand passes it too. The game refuses a state that it could never have saved and
// that would stop it later: a step or stage off the road, a card outside the catalogue or of another
// kind than its name's, a level outside 0..99, a card whose values are not its level's, a fighter
// whose status line cannot be told, or a game that breaks the rules every action keeps (a whole
// road ahead, the player made of the hand).
#pragma once

#include <string>

#include "game/GameState.h"

// Called by the loader once the check value holds: empty when the game can resume the state,
// otherwise what is wrong with it, in plain words.
std::string SavedStateProblem(const TGameState& state);
