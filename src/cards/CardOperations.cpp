#include "cards/CardOperations.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "cards/CardCatalogue.h"
#include "engine/Assert.h"
#include "game/Character.h"
#include "game/Player.h"

namespace {

constexpr const char* kUnit = "UnitCard";
constexpr std::int32_t kHighestPlayLevel = 9;

}  // namespace

bool IsItemKind(const TCard& card) {
  constexpr std::array<std::string_view, 4> kItemKinds = {kKindUse, kKindHeld, kKindJob, kKindSword};
  constexpr std::array<std::string_view, 3> kOtherKinds = {kKindThreat, kKindSituation, kKindStory};
  const std::string_view kind = card.Kind.view();
  if (std::find(kItemKinds.begin(), kItemKinds.end(), kind) != kItemKinds.end()) return true;
  DREL_ASSERT(std::find(kOtherKinds.begin(), kOtherKinds.end(), kind) != kOtherKinds.end(), kUnit);
  return false;
}

void RefreshFoeText(TCard& card) {
  DREL_ASSERT(card.Kind == kKindThreat, kUnit);
  card.Text.assign(CharacterStatusText(card.Foe));
}

void SetCardLevel(TCard& card, std::int32_t level) {
  ReplaceCard(card, BuildCard(card.Name.view(), std::min(level, kHighestPlayLevel)));
}

void ReplaceCard(TCard& card, const TCard& source) {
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

void SwapCards(TCard& a, TCard& b) { std::swap(a, b); }
