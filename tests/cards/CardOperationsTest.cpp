/*
 * Tests the helpers that act on built cards: which kinds count as items, rewriting a threat's text
 * from its enemy's current values, swapping two whole records, and the assertions for calls on the
 * wrong kind of card.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// The place on the road matters to the spirit only.
constexpr std::int32_t kAnyPlace = 0;

bool SameBytes(const TCard& a, const TCard& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The four item kinds are those of 剣, 攻, 侍 and 刀. Threats, situations and story cards are not
// items.
TEST(CardOperationsTest, ItemKindsAreTheFourKindsThePlayerUsesOrHolds) {
  const struct {
    const char* Name;
    bool Item;
  } cases[] = {{"剣"_sj, true},  {"攻"_sj, true},  {"侍"_sj, true},  {"刀"_sj, true},
               {"犬"_sj, false}, {"穴"_sj, false}, {"扉"_sj, false}, {"門"_sj, false}};
  for (const auto& c : cases) EXPECT_EQ(c.Item, IsItemKind(BuildCard(c.Name, 1, kAnyPlace))) << Utf8(c.Name);
}

// RefreshFoeText rebuilds the text from the foe's current HP and its stats. The 狼v3 at level 3
// reads Ｈ9/9 攻6; after its HP drops to 2 it must read Ｈ2/9 攻6.
TEST(CardOperationsTest, RefreshFoeTextShowsTheEnemyAfterAStrike) {
  TCard wolf = BuildCard("狼"_sj, 3, kAnyPlace);
  wolf.Foe.HP = 2;
  RefreshFoeText(wolf);
  EXPECT_SJIS_EQ("Ｈ2/9 攻6"_sj, wolf.Text.view());
}

TEST(CardOperationsTest, SwapCardsExchangesWholeRecords) {
  TCard a = BuildCard("剣"_sj, 2, kAnyPlace);
  a.Rect = {1, 2, 3, 4};
  TCard b = BuildCard("盾"_sj, 3, kAnyPlace);
  b.Rect = {5, 6, 7, 8};
  const TCard oldA = a;
  const TCard oldB = b;
  SwapCards(a, b);
  EXPECT_TRUE(SameBytes(oldA, b));
  EXPECT_TRUE(SameBytes(oldB, a));
}

// RefreshFoeText on a card that is not a threat, and IsItemKind on a kind outside the catalogue,
// must both stop with a UnitCard assertion.
TEST(CardOperationsDeathTest, CallsTheRulesNeverMakeStop) {
  TCard sword = BuildCard("剣"_sj, 1, kAnyPlace);
  EXPECT_DEATH(RefreshFoeText(sword), "Assertion failure \\(UnitCard, line");
  TCard odd = BuildCard("剣"_sj, 1, kAnyPlace);
  odd.Kind.assign("魔法"_sj);
  EXPECT_DEATH(IsItemKind(odd), "Assertion failure \\(UnitCard, line");
}

}  // namespace
