// Writes "save.dat" in the working folder: a new game whose first hand card is a record (記), the
// card a player double-clicks to save. The packaging tests start the installed game on it, so a
// save is one double click away.
#include <cstdio>
#include <string>

#include "cards/CardCatalogue.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/Player.h"
#include "platform/SjisLiteral.h"

int main() {
  NewGame();
  GameState.Hand[0] = BuildCard("記"_sj, 1, GameState.RoadEnd);
  RecalcPlayerBase();
  std::string result;
  TDrelSaveLoad::SaveBlock(&GameState, sizeof GameState, result);
  if (result != kSuccess) {
    std::fputs("write-save: cannot write save.dat\n", stderr);
    return 1;
  }
  return 0;
}
