/*
 * Three helpers that each work on one card: a kind test that asserts the kind is one of the seven
 * known texts, a text refresh for threats from their enemy's current status, and a swap of whole
 * records.
 */
#include "cards/CardOperations.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "cards/Character.h"
#include "engine/Assert.h"

namespace {

constexpr const char* kUnit = "UnitCard";

}  // namespace

bool IsItemKind(const TCard& card) {
  constexpr std::array<std::string_view, 4> kItemKinds = {kKindUse, kKindHeld, kKindJob, kKindSword};
  constexpr std::array<std::string_view, 3> kOtherKinds = {kKindThreat, kKindSituation, kKindStory};
  const std::string_view kind = card.Kind.view();
  if (std::find(kItemKinds.begin(), kItemKinds.end(), kind) != kItemKinds.end()) return true;
  // A kind found in neither list trips the assertion before false is returned.
  DREL_ASSERT(std::find(kOtherKinds.begin(), kOtherKinds.end(), kind) != kOtherKinds.end(), kUnit);
  return false;
}

void RefreshFoeText(TCard& card) {
  DREL_ASSERT(card.Kind == kKindThreat, kUnit);
  card.Text.assign(CharacterStatusText(card.Foe));
}

void SwapCards(TCard& a, TCard& b) { std::swap(a, b); }
