/*
 * Using the card turns the first held 商 or 司 card into a 数 card of the used card's level, then
 * removes the used card. With neither held, it refuses with a sound and a message.
 */
#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Feedback.h"
#include "cards/SpecialUses.h"
#include "game/GameState.h"
#include "view/MessageLog.h"

void Insight(TCard& card) {
  for (TCard& held : GameState.Hand) {
    if (!IsSet(held.Exists) || (held.Name.view() != "商" && held.Name.view() != "司")) continue;
    ReplaceCard(held, BuildCard("数", card.Level));
    RemoveCard(card);
    PlayOnce("dat\\cap_tiron02-2.wav");
    AddMessage("数学者になった。");
    return;
  }
  Refuse("dat\\bub.wav", "商人でも司書でもありません。");
}
