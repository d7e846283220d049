/*
 * Checks the player rules that are derived from the hand. RecalcPlayerBase rebuilds the base stats
 * from the cards whose Exists flag is set, takes the job from the later slot, and resets Money.
 * The tests also cover HasMoneyJob, how HP follows HPMax, Score and CheckDeath. Put only builds a
 * card, so every test calls RecalcPlayerBase itself before reading the base.
 */
#include <gtest/gtest.h>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "game/CardChanges.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState = TGameState{};
    Dead = false;
  }
  static void Put(int slot, const char* name, int level = 1) { GameState.Hand[slot] = BuildCard(name, level, GameState.RoadEnd); }
};

TEST_F(PlayerTest, BaseIsTheSumOfTheHeldCards) {
  Put(0, "心"_sj, 2);
  Put(3, "菊"_sj, 3);
  Put(7, "Ｈ"_sj);
  Put(5, "攻"_sj, 4);
  GameState.Hand[5].Exists = 0;  // a stale card counts for nothing
  // A Money of 7 in the base is wiped by the recalculation, which shows the base is rebuilt from
  // zero rather than added to.
  GameState.Player.Base.Money = 7;
  RecalcPlayerBase();
  const TStatBlock& base = GameState.Player.Base;
  EXPECT_TRUE(base.Job.empty());
  EXPECT_EQ(2 + 6 + 1, base.HPMax);
  EXPECT_EQ(2 + 9, base.Attack);
  EXPECT_EQ(2 + 3, base.Defense);
  EXPECT_EQ(2 + 3, base.Speed);
  EXPECT_EQ(2, base.ExtraAttacks);
  EXPECT_EQ(0, base.Money);
}

TEST_F(PlayerTest, TheJobOfTheLaterSlotWinsAndBothBonusesCount) {
  // Two job cards: slot 6 gives the job name, while both cards' bonuses add into the stats.
  Put(2, "数"_sj, 2);
  Put(6, "侍"_sj, 3);
  RecalcPlayerBase();
  EXPECT_SJIS_EQ("侍"_sj, GameState.Player.Base.Job.view());
  EXPECT_EQ(9, GameState.Player.Base.HPMax);
  EXPECT_EQ(3 + 2, GameState.Player.Base.Defense);
  EXPECT_EQ(3 + 1, GameState.Player.Base.Speed);
  EXPECT_FALSE(HasMoneyJob());
  // After the swap, the card in slot 2 is in slot 6, so its job wins. The job name ("数学者") is
  // longer than the card name.
  SwapCards(GameState.Hand[2], GameState.Hand[6]);
  RecalcPlayerBase();
  EXPECT_SJIS_EQ("数学者"_sj, GameState.Player.Base.Job.view());
  EXPECT_TRUE(HasMoneyJob());
}

TEST_F(PlayerTest, LosingALimitLowersHPButGainingOneDoesNotRaiseIt) {
  Put(6, "Ｈ"_sj);
  Put(7, "活"_sj, 3);
  RecalcPlayerBase();
  // HPMax is 7 here: 1 from Ｈ and the rest from 活 at level 3.
  GameState.Player.HP = 7;
  // Removing 活 leaves HPMax 1, and HP is lowered to match it.
  RemoveCard(GameState.Hand[7]);
  EXPECT_EQ(1, GameState.Player.Base.HPMax);
  EXPECT_EQ(1, GameState.Player.HP);
  // Restoring raises HPMax back to 7, but HP stays at 1.
  RestoreCard(GameState.Hand[7]);
  EXPECT_EQ(7, GameState.Player.Base.HPMax);
  EXPECT_EQ(1, GameState.Player.HP);
}

TEST_F(PlayerTest, MoneyJobsAreTheMerchantAndTheMathematician) {
  const struct {
    const char* Card;
    bool Blessed;
  } cases[] = {{"商"_sj, true},  {"数"_sj, true},  {"司"_sj, false},
               {"格"_sj, false}, {"忍"_sj, false}, {"奇"_sj, false}};
  for (const auto& c : cases) {
    // Each case overwrites slot 4, so only one job card is held at a time.
    Put(4, c.Card);
    RecalcPlayerBase();
    EXPECT_EQ(c.Blessed, HasMoneyJob()) << Utf8(c.Card);
  }
  GameState.Hand[4].Exists = 0;
  RecalcPlayerBase();
  EXPECT_FALSE(HasMoneyJob());
}

TEST_F(PlayerTest, ScoreCountsStonesByLevelAndGemsByTen) {
  EXPECT_EQ(0, Score());
  Put(0, "石"_sj, 0);
  Put(2, "石"_sj, 5);
  Put(4, "石"_sj, 3);
  Put(5, "珠"_sj);
  Put(6, "剣"_sj, 9);
  // Stones add their level and each gem adds 10, while other cards add nothing: 0 + 5 + 3 + 10 =
  // 18. Removing the level-5 stone gives 13.
  EXPECT_EQ(18, Score());
  GameState.Hand[2].Exists = 0;
  EXPECT_EQ(13, Score());
}

TEST_F(PlayerTest, CheckDeathAtZeroOrBelow) {
  GameState.Player.HP = 1;
  CheckDeath();
  EXPECT_FALSE(Dead);
  GameState.Player.HP = 0;
  CheckDeath();
  EXPECT_TRUE(Dead);
  // Dead is cleared by hand, so the -5 case shows its own effect.
  Dead = false;
  GameState.Player.HP = -5;
  CheckDeath();
  EXPECT_TRUE(Dead);
}

}  // namespace
