/*
 * Saves the game on a card's behalf. It refuses during a battle or when paying one HP would leave
 * none. Otherwise it takes the payment before writing, so the written state has already paid, then
 * reports the outcome. On failure it returns the payment.
 */
#include "game/SaveCard.h"

#include <string>

#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "game/CardUses.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Report.h"
#include "platform/SjisLiteral.h"

void SaveGame(TCard& card, bool consume, bool hpCost) {
  if (InBattle) {
    Refuse("dat\\bub.wav", "戦闘中のセーブは失礼です。"_sj);
    return;
  }
  if (hpCost && GameState.Player.HP <= 1) {
    Refuse("dat\\bub.wav", "ＨＰが1以下だとセーブできません。"_sj);
    return;
  }
  // The payment is made first, so the saved game has already paid.
  if (consume) ConsumeOne(card);
  if (hpCost) GameState.Player.HP -= 1;
  std::string result;
  TDrelSaveLoad::SaveBlock(&GameState, kGameStateSize, result);
  if (Succeeded(result)) {
    PlayOnce("dat\\weak.wav");
    AddMessage(hpCost ? "セーブしました。（ＨＰ－1）"_sj : "セーブしました。"_sj);
  } else {
    // The payment is returned on the same terms it was taken, so a failed write leaves the hand
    // and HP as they were. With HP 2, the save costs 1, and a failure brings it back to 2.
    if (consume) RefundOne(card);
    if (hpCost) GameState.Player.HP += 1;
    PlayOnce("dat\\bub.wav");
    AddMessage("セーブできませんました。"_sj);
  }
  WriteReport("");
}
