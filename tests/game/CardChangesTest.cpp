/*
 * Exercises the in-place card edits: changing a level, replacing a card, removing it and restoring
 * it. Each test checks that the card's rectangle stays put and that the player's base stats are
 * rebuilt to match. The death tests show that removing an empty card, or restoring one that is
 * still held, stops with an assertion from UnitCard.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cards/CardCatalogue.h"
#include "game/CardChanges.h"
#include "game/GameState.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

class CardChangesTest : public ::testing::Test {
 protected:
  void SetUp() override { GameState = TGameState{}; }
};

// The structs are compared byte for byte, padding included, so a restore has to bring back every
// byte and not just the named fields.
bool SameBytes(const TCard& a, const TCard& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(CardChangesTest, SetCardLevelRebuildsInPlaceAndStopsAtNine) {
  GameState.Hand[7] = BuildCard("攻"_sj, 2, GameState.RoadEnd);
  GameState.Hand[7].Rect = {400, 300, 465, 410};
  // A level of 12 is held at 9. Caption, text and the player's Attack all follow the new level,
  // while the Rect set just before survives.
  SetCardLevel(GameState.Hand[7], 12);
  const TCard& card = GameState.Hand[7];
  EXPECT_EQ(9, card.Level);
  EXPECT_SJIS_EQ("[攻v9]"_sj, card.Caption.view());
  EXPECT_SJIS_EQ("攻撃力＋9"_sj, card.Text.view());
  EXPECT_EQ(400, card.Rect.Left);
  EXPECT_EQ(9, GameState.Player.Base.Attack);
  // At level 1 the caption carries no "v" suffix, and Attack falls back to 1.
  SetCardLevel(GameState.Hand[7], 1);
  EXPECT_SJIS_EQ("[攻]"_sj, card.Caption.view());
  EXPECT_EQ(1, GameState.Player.Base.Attack);
}

TEST_F(CardChangesTest, ReplaceCardKeepsTheRectangleAndRecalculates) {
  GameState.Hand[3] = BuildCard("Ｈ"_sj, 1, GameState.RoadEnd);
  GameState.Hand[3].Rect = {5, 6, 70, 116};
  GameState.Player.HP = 1;
  // The new card is built with its own default rectangle, yet the slot keeps {5, 6, 70, 116}. The
  // base is recalculated from the new card.
  ReplaceCard(GameState.Hand[3], BuildCard("活"_sj, 4, GameState.RoadEnd));
  EXPECT_SJIS_EQ("[活v4]"_sj, GameState.Hand[3].Caption.view());
  EXPECT_EQ(5, GameState.Hand[3].Rect.Left);
  EXPECT_EQ(116, GameState.Hand[3].Rect.Bottom);
  EXPECT_EQ(8, GameState.Player.Base.HPMax);
}

TEST_F(CardChangesTest, RemoveThenRestoreGivesBackTheSameCard) {
  GameState.Hand[5] = BuildCard("心"_sj, 2, GameState.RoadEnd);
  GameState.Player.HP = 2;
  const TCard before = GameState.Hand[5];
  // With the only card gone, HPMax drops to 0 and HP is lowered with it, from 2 to 0.
  RemoveCard(GameState.Hand[5]);
  EXPECT_EQ(0, GameState.Hand[5].Exists);
  EXPECT_EQ(0, GameState.Player.Base.HPMax);
  EXPECT_EQ(0, GameState.Player.HP);
  // The restore sets the card back to exactly its old bytes and recalculates the base, but only
  // the Attack is asserted here. The lowered HP is not raised again.
  RestoreCard(GameState.Hand[5]);
  EXPECT_TRUE(SameBytes(before, GameState.Hand[5]));
  EXPECT_EQ(2, GameState.Player.Base.Attack);
}

using CardChangesDeathTest = CardChangesTest;

TEST_F(CardChangesDeathTest, RemovingAnEmptySlotOrRestoringAHeldCardStops) {
  TCard sword = BuildCard("剣"_sj, 1, GameState.RoadEnd);
  // The regex escapes the parenthesis and matches only the start of the message, so any line
  // number passes.
  EXPECT_DEATH(RestoreCard(sword), "Assertion failure \\(UnitCard, line");
  sword.Exists = 0;
  EXPECT_DEATH(RemoveCard(sword), "Assertion failure \\(UnitCard, line");
}

}  // namespace
