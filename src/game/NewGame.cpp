#include "game/NewGame.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "cards/CardCatalogue.h"
#include "cards/Character.h"
#include "cards/Hand.h"
#include "engine/Assert.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "game/BoardPlaces.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Player.h"
#include "game/Road.h"
#include "game/SavedState.h"
#include "platform/Clock.h"
#include "platform/SjisLiteral.h"
#include "platform/Window.h"

namespace {

constexpr std::int32_t kFirstStep = -8;

// The player is told why, which file it is and what to do about it, and the program ends once
// control is back in its loop. The file itself is left as it is.
void TellAndEnd(const std::string& text) {
  std::error_code code;
  const std::string path = std::filesystem::absolute("save.dat", code).string();
  ShowMessageBox("save.dat", Cp932ToUtf8Lenient(text) + "\n\n" + path +
                                 "\nMoving this file elsewhere starts a new game and keeps the old one.");
  RequestTerminate();
}

}  // namespace

void StartGame() {
  InBattle = false;
  Dead = false;
  Cleared = false;
  std::string result;
  TGameState loaded{};
  TDrelSaveLoad::LoadBlock(&loaded, kGameStateSize, result);
  // A state edited by hand passes the check value; one the game could never have saved is refused.
  if (Succeeded(result) && !SavedStateProblem(loaded).empty()) result = kErrorTag + "不正なデータ"_sj;
  if (Succeeded(result)) {
    GameState = loaded;
    // The cards glide in from the top-left corner.
    ResetAllCardRects();
    return;
  }
  if (result == kErrorTag + "セーブファイルなし：save.dat"_sj) {
    AddMessage("はじまりはじまり。"_sj);
    for (int i = 0; i < 3; ++i) AddMessage("");
  } else if (result == kErrorTag + "不正なデータ"_sj) {
    TellAndEnd("不正なデータです。"_sj);
  } else {
    DREL_ASSERT(result == kErrorTag + "ロード失敗"_sj, "UnitData");
    TellAndEnd("ロードに失敗しました。"_sj);
  }
  NewGame();
}

void NewGame() {
  GameState.Stage = 0;
  GameState.Step = kFirstStep;
  GameState.RoadEnd = kFirstStep;
  GameState.Upgrade = 0;
  GameState.Player.Name.assign("あなた"_sj);
  for (TCard& card : GameState.Hand) card.Exists = 0;
  for (TCard& card : GameState.Road) card.Exists = 0;
  GameState.Current.Exists = 0;
  RecalcPlayerBase();
  ClearStatBlock(GameState.Player.Boost);
  // The road of steps -7 to 0, the last of them the prologue's door.
  for (int i = 0; i < kRoadSize; ++i) GenerateNextRoadCard();
  for (int i = 0; i < kHandSize; ++i) AddToHand(GameState.Hand, BuildCard("Ｈ"_sj, 1, GameState.RoadEnd));
  RecalcPlayerBase();
  ClearStatBlock(GameState.Player.Boost);
  GameState.Player.HP = GameState.Player.Base.HPMax;
}
