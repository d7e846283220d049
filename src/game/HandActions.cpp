#include <string>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Hand.h"
#include "game/BoardActions.h"
#include "game/CardChanges.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Situations.h"
#include "game/UnitBattle.h"
#include "game/UseCard.h"
#include "platform/SjisLiteral.h"

namespace {

constexpr std::int32_t kHighestUpgradeLevel = 9;

// A captured enemy fights in the player's place, or is thrown into the situation underfoot.
void SendIn(TCard& card) {
  if (InBattle) {
    BattleRound(card.Foe);
  } else if (IsSet(GameState.Current.Exists) && GameState.Current.Kind == kKindSituation) {
    TrapStrike(card.Foe);
  } else {
    Refuse(kRefusalSound, kCannotUseHere);
    return;
  }
  RefreshFoeText(card);
  if (card.Foe.HP <= 0) RemoveCard(card);
}

void Upgrade(TCard& card) {
  const std::string sound = "dat\\カウカウカウペッ.wav"_sj;
  if (card.Level >= kHighestUpgradeLevel) {
    // voz stays plasma for another card.
    PlayOnce(sound);
    AddMessage(std::string(card.Caption.view()) + "はこれ以上バージョンアップしません。"_sj);
    return;
  }
  // A stone of no worth becomes a gem.
  if (card.Caption.view() == "[石v0]"_sj)
    ReplaceCard(card, BuildCard("珠"_sj, 1, GameState.RoadEnd));
  else
    SetCardLevel(card, card.Level + 1);
  GameState.Upgrade = 0;
  PlayOnce(sound);
  AddMessage("バージョンアップして"_sj + std::string(card.Caption.view()) + "になりました。"_sj);
}

}  // namespace

bool IsUsable(const TCard& card) {
  if (card.Kind == kKindUse || card.Kind == kKindSituation || card.Kind == kKindJob) return true;
  // Of the held cards, the heart and the gem turn voz into plasma.
  return card.Kind == kKindHeld && (card.Name.view() == "心"_sj || card.Name.view() == "珠"_sj);
}

void UseHandCard(TCard& card) {
  if (IsUsable(card)) {
    UseCard(card);
  } else if (card.Kind == kKindThreat) {
    SendIn(card);
  } else {
    Refuse(kRefusalSound, kCannotUseCard);
  }
}

void BinHandCard(TCard& card) {
  if (IsSet(GameState.Upgrade)) {
    Upgrade(card);
    return;
  }
  PlayOnce("dat\\カウカウカウ.wav"_sj);
  AddMessage(std::string(card.Caption.view()) + "を廃棄しました。"_sj);
  RemoveCard(card);
  CompactHand(GameState.Hand);
}
