/*
 * Every change to a single card ends in RecalcPlayerBase. That way Player.Base stays the sum of
 * the hand, whichever slot the changed card is in.
 */
#include "game/CardChanges.h"

#include <algorithm>

#include "cards/CardCatalogue.h"
#include "engine/Assert.h"
#include "game/GameState.h"
#include "game/Player.h"

namespace {

constexpr const char* kUnit = "UnitCard";
constexpr std::int32_t kHighestPlayLevel = 9;

}  // namespace

void SetCardLevel(TCard& card, std::int32_t level) {
  // The level is capped before building, so a request for level 12 builds level 9.
  ReplaceCard(card, BuildCard(card.Name.view(), std::min(level, kHighestPlayLevel), GameState.RoadEnd));
}

void ReplaceCard(TCard& card, const TCard& source) {
  // The rectangle is saved before the copy, so the card keeps gliding from where it lay rather
  // than jumping.
  const TCardRect rect = card.Rect;
  card = source;
  card.Rect = rect;
  RecalcPlayerBase();
}

void RemoveCard(TCard& card) {
  DREL_ASSERT(IsSet(card.Exists), kUnit);
  card.Exists = 0;
  RecalcPlayerBase();
}

void RestoreCard(TCard& card) {
  DREL_ASSERT(!IsSet(card.Exists), kUnit);
  card.Exists = 1;
  RecalcPlayerBase();
}
