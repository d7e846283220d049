/*
 * Gives the cost and refund of one use by removing, restoring or re-levelling the card, and puts
 * generated cards into the hand with a sound and a log line.
 */
#include "game/CardUses.h"

#include <string>

#include "cards/CardOperations.h"
#include "game/CardChanges.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Player.h"
#include "platform/SjisLiteral.h"

void ConsumeOne(TCard& card) {
  // Level 1 or below removes the card; level 3 becomes level 2.
  if (card.Level <= 1)
    RemoveCard(card);
  else
    SetCardLevel(card, card.Level - 1);
}

void RefundOne(TCard& card) {
  if (!IsSet(card.Exists))
    RestoreCard(card);
  else
    SetCardLevel(card, card.Level + 1);
}

void GenerateCard(const TCard& user, const TCard& newCard) {
  // The search runs from Hand[7] down, so the highest empty slot is taken. The new card starts at
  // the user's rectangle and glides home from there.
  for (int slot = kHandSize - 1; slot >= 0; --slot) {
    TCard& free = GameState.Hand[slot];
    if (IsSet(free.Exists)) continue;
    free = newCard;
    free.Rect = user.Rect;
    RecalcPlayerBase();
    AddMessage(std::string(newCard.Caption.view()) + "が生成された！"_sj);
    PlayOnce("dat\\water.wav");
    return;
  }
  Refuse(kRefusalSound, "カードに空きがありません。"_sj);
}
