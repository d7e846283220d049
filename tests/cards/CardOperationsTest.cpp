#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "game/GameState.h"
#include "support/TestSupport.h"

namespace {

class CardOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameState = TGameState{}; }
};

bool SameBytes(const TCard& a, const TCard& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(CardOperationsTest, ItemKindsAreTheFourKindsThePlayerUsesOrHolds) {
  const struct {
    const char* Name;
    bool Item;
  } cases[] = {{"剣", true},  {"攻", true},  {"侍", true},  {"刀", true},
               {"犬", false}, {"穴", false}, {"扉", false}, {"門", false}};
  for (const auto& c : cases) EXPECT_EQ(c.Item, IsItemKind(BuildCard(c.Name, 1))) << Utf8(c.Name);
}

TEST_F(CardOperationsTest, RefreshFoeTextShowsTheEnemyAfterAStrike) {
  TCard wolf = BuildCard("狼", 3);
  wolf.Foe.HP = 2;
  RefreshFoeText(wolf);
  EXPECT_SJIS_EQ("Ｈ2/9 攻6", wolf.Text.view());
}

TEST_F(CardOperationsTest, SetCardLevelRebuildsInPlaceAndStopsAtNine) {
  GameState.Hand[7] = BuildCard("攻", 2);
  GameState.Hand[7].Rect = {400, 300, 465, 410};
  SetCardLevel(GameState.Hand[7], 12);
  const TCard& card = GameState.Hand[7];
  EXPECT_EQ(9, card.Level);
  EXPECT_SJIS_EQ("[攻v9]", card.Caption.view());
  EXPECT_SJIS_EQ("攻撃力＋9", card.Text.view());
  EXPECT_EQ(400, card.Rect.Left);
  EXPECT_EQ(9, GameState.Player.Base.Attack);
  SetCardLevel(GameState.Hand[7], 1);
  EXPECT_SJIS_EQ("[攻]", card.Caption.view());
  EXPECT_EQ(1, GameState.Player.Base.Attack);
}

TEST_F(CardOperationsTest, ReplaceCardKeepsTheRectangleAndRecalculates) {
  GameState.Hand[3] = BuildCard("Ｈ", 1);
  GameState.Hand[3].Rect = {5, 6, 70, 116};
  GameState.Player.HP = 1;
  ReplaceCard(GameState.Hand[3], BuildCard("活", 4));
  EXPECT_SJIS_EQ("[活v4]", GameState.Hand[3].Caption.view());
  EXPECT_EQ(5, GameState.Hand[3].Rect.Left);
  EXPECT_EQ(116, GameState.Hand[3].Rect.Bottom);
  EXPECT_EQ(8, GameState.Player.Base.HPMax);
}

TEST_F(CardOperationsTest, RemoveThenRestoreGivesBackTheSameCard) {
  GameState.Hand[5] = BuildCard("心", 2);
  GameState.Player.HP = 2;
  const TCard before = GameState.Hand[5];
  RemoveCard(GameState.Hand[5]);
  EXPECT_EQ(0, GameState.Hand[5].Exists);
  EXPECT_EQ(0, GameState.Player.Base.HPMax);
  EXPECT_EQ(0, GameState.Player.HP);
  RestoreCard(GameState.Hand[5]);
  EXPECT_TRUE(SameBytes(before, GameState.Hand[5]));
  EXPECT_EQ(2, GameState.Player.Base.Attack);
}

TEST_F(CardOperationsTest, SwapCardsExchangesWholeRecords) {
  TCard a = BuildCard("剣", 2);
  a.Rect = {1, 2, 3, 4};
  TCard b = BuildCard("盾", 3);
  b.Rect = {5, 6, 7, 8};
  const TCard oldA = a;
  const TCard oldB = b;
  SwapCards(a, b);
  EXPECT_TRUE(SameBytes(oldA, b));
  EXPECT_TRUE(SameBytes(oldB, a));
}

using CardOperationsDeathTest = CardOperationsTest;

TEST_F(CardOperationsDeathTest, CallsTheRulesNeverMakeStop) {
  TCard sword = BuildCard("剣", 1);
  EXPECT_DEATH(RefreshFoeText(sword), "Assertion failure \\(UnitCard, line");
  EXPECT_DEATH(RestoreCard(sword), "Assertion failure \\(UnitCard, line");
  sword.Exists = 0;
  EXPECT_DEATH(RemoveCard(sword), "Assertion failure \\(UnitCard, line");
  TCard odd = BuildCard("剣", 1);
  odd.Kind.assign("魔法");
  EXPECT_DEATH(IsItemKind(odd), "Assertion failure \\(UnitCard, line");
}

}  // namespace
