/*
 * Turns a held merchant or librarian card into a mathematician at the level of the card used.
 */
#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "game/CardChanges.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/SpecialUses.h"
#include "platform/SjisLiteral.h"

void Insight(TCard& card) {
  for (TCard& held : GameState.Hand) {
    // Only the first 商 or 司 in slot order changes, even when several are held; the used card is
    // removed only on success.
    if (!IsSet(held.Exists) || (held.Name.view() != "商"_sj && held.Name.view() != "司"_sj)) continue;
    ReplaceCard(held, BuildCard("数"_sj, card.Level, GameState.RoadEnd));
    RemoveCard(card);
    PlayOnce("dat\\cap_tiron02-2.wav");
    AddMessage("数学者になった。"_sj);
    return;
  }
  Refuse("dat\\bub.wav", "商人でも司書でもありません。"_sj);
}
