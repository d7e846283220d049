#include <gtest/gtest.h>

#include "cards/CardCatalogue.h"
#include "game/BoardActions.h"
#include "game/GameState.h"
#include "game/UnitBattle.h"
#include "game/UseCard.h"
#include "support/RulesFixture.h"

namespace {

class BattleTest : public RulesTest {
 protected:
  // A player of the given HP made of Ｈ cards, with an attack card when attack > 0.
  static void Player(int hpPerCard, int attack = 0) {
    for (int slot = 1; slot < kHandSize; ++slot) Hold(slot, "Ｈ", hpPerCard);
    if (attack > 0) Hold(0, "攻", attack);
    GameState.Player.HP = GameState.Player.Base.HPMax;
  }
  static void Meet(const char* enemy, int level) {
    Stand(enemy, level);
    StartBattle();
  }
  static TCharacter& You() { return GameState.Player; }
  static TCharacter& Enemy() { return GameState.Current.Foe; }
};

TEST_F(BattleTest, EqualSpeedsLetThePlayerStrikeFirstAndABeatenEnemyTurnsToMoney) {
  Player(1, 3);
  Meet("犬", 1);
  ASSERT_TRUE(InBattle);
  BattleRound(You());
  EXPECT_EQ(Lines({"あなたの攻撃、", "[犬]に3ダメージ！"}), Log());
  EXPECT_EQ(Lines({"dat\\dun.wav"}), Sounds());
  EXPECT_TRUE(FlashCurrent);
  EXPECT_EQ(-1, Enemy().HP);
  EXPECT_SJIS_EQ("Ｈ-1/2 攻1", GameState.Current.Text.view());

  MarkLog();
  BattleRound(You());
  EXPECT_EQ(Lines({"勝った。"}), Log());
  EXPECT_EQ(Lines({"dat\\cap_tiron03-2.wav"}), Sounds());
  EXPECT_FALSE(InBattle);
  EXPECT_SJIS_EQ("[銭]", GameState.Current.Caption.view());
}

TEST_F(BattleTest, AFasterEnemyStrikesFirstAndFlashesTheScreen) {
  Player(2);
  Meet("鴉", 2);  // speed 1, attack 4
  BattleRound(You());
  EXPECT_EQ(Lines({"[鴉v2]の攻撃、", "あなたに4ダメージ！"}), Log());
  EXPECT_EQ(Lines({"dat\\ガソ.wav"}), Sounds());
  EXPECT_TRUE(FlashScreen);
  EXPECT_EQ(10, You().HP);
}

TEST_F(BattleTest, AttackBelowDefenceGlancesOffInOddTurnsAndScratchesInEvenOnes) {
  Player(1, 1);
  Meet("亀", 1);  // HP 1, attack 1, defence 2
  for (int action = 0; action < 4; ++action) BattleRound(You());
  EXPECT_EQ(Lines({"あなたの攻撃、", "[亀]に0ダメージ！", "[亀]の攻撃、", "あなたに1ダメージ！", "あなたの攻撃、",
                   "[亀]に1ダメージ！", "勝った。"}),
            Log());
  EXPECT_EQ(Lines({"dat\\kin.wav", "dat\\ガソ.wav", "dat\\dun.wav", "dat\\cap_tiron03-2.wav"}), Sounds());
}

TEST_F(BattleTest, DeathHalvesThePlayerFiveTimesInOneStrike) {
  Player(5);  // HP 35 from seven cards
  Hold(0, "Ｈ", 5);
  You().HP = 40;
  Meet("死", 1);
  BattleRound(You());  // the player's blow cannot pass defence 7
  MarkLog();
  FlashScreen = false;
  BattleRound(You());
  EXPECT_EQ(
      Lines({"[死]の魔法攻撃、", "あなたのHPを半分にした！（40⇒20）", "あなたのHPを半分にした！（20⇒10）",
             "あなたのHPを半分にした！（10⇒5）", "あなたのHPを半分にした！（5⇒2）", "あなたのHPを半分にした！（2⇒1）"}),
      Log());
  EXPECT_EQ(Lines({"dat\\cap_tu1.wav"}), Sounds());
  EXPECT_EQ(1, You().HP);
  EXPECT_FALSE(FlashScreen);
}

TEST_F(BattleTest, TheMadmanHarmsOnlyInEvenTurnsAndThenDestroysACardPerHit) {
  Player(1);
  Meet("狂", 2);  // speed 7, attack 0, three hits, destroying
  BattleRound(You());
  EXPECT_EQ(Lines({"[狂v2]の攻撃、", "あなたに0ダメージ！", "あなたに0ダメージ！", "あなたに0ダメージ！"}), Log());
  EXPECT_EQ(Lines({"dat\\kin.wav"}), Sounds());
  BattleRound(You());
  MarkLog();
  BattleRound(You());
  EXPECT_EQ(Lines({"[狂v2]の攻撃、", "あなたに1ダメージ！", "あなたに1ダメージ！", "あなたに1ダメージ！",
                   "Ｈを破壊された！", "Ｈを破壊された！", "Ｈを破壊された！"}),
            Log());
  EXPECT_EQ(Lines({"dat\\cap_von06-2.wav"}), Sounds());
  for (int slot = 0; slot < kHandSize; ++slot) EXPECT_EQ(slot >= 4 ? 1 : 0, GameState.Hand[slot].Exists) << slot;
  EXPECT_EQ(4, GameState.Player.Base.HPMax);
  EXPECT_EQ(4, You().HP);
}

TEST_F(BattleTest, AMagicEnemyWithoutHitsStillCastsAndSounds) {
  Player(3);
  Meet("蝶", 0);  // extra attacks -1: no halving at all
  BattleRound(You());
  MarkLog();
  BattleRound(You());
  EXPECT_EQ(Lines({"[蝶v0]の魔法攻撃、"}), Log());
  EXPECT_EQ(Lines({"dat\\cap_tu1.wav"}), Sounds());
  EXPECT_EQ(21, You().HP);
}

TEST_F(BattleTest, AnEnemyBlownToNothingIsBeatenAtTheNextActionWithoutAStrike) {
  Player(1);
  TCard& bomb = Hold(0, "爆", 1);
  Meet("犬", 1);
  UseCard(bomb);
  EXPECT_EQ(-5, Enemy().HP);
  MarkLog();
  Advance();
  EXPECT_EQ(Lines({"勝った。"}), Log());
  EXPECT_FALSE(InBattle);
}

TEST_F(BattleTest, MoneyJobsWinCoinsOfLevelTwo) {
  const struct {
    const char* Job;
    int CoinLevel;
  } cases[] = {{"商", 2}, {"数", 2}, {"格", 1}, {"司", 1}, {nullptr, 1}};
  for (const auto& c : cases) {
    GameState = TGameState{};
    Player(1, 9);
    if (c.Job != nullptr) Hold(0, c.Job, 1);
    Meet("犬", 1);
    Enemy().HP = 0;
    BattleRound(You());
    EXPECT_SJIS_EQ("銭", GameState.Current.Name.view());
    EXPECT_EQ(c.CoinLevel, GameState.Current.Level) << (c.Job ? Utf8(c.Job) : "no job");
  }
}

TEST_F(BattleTest, AStrikeWithExtraAttacksHitsThatManyTimes) {
  Player(2);
  Hold(0, "菊", 3);  // attack 9, two extra attacks
  Meet("鬼", 1);     // defence 4
  BattleRound(You());
  EXPECT_EQ(Lines({"あなたの攻撃、", "[鬼]に5ダメージ！", "[鬼]に5ダメージ！", "[鬼]に5ダメージ！"}), Log());
  EXPECT_EQ(14 - 15, Enemy().HP);
}

TEST_F(BattleTest, DestroyingWithAnEmptyHandLosesNothing) {
  DestroyHandCard();
  EXPECT_TRUE(Log().empty());
  Hold(5, "攻", 2);
  Hold(6, "防", 2);
  DestroyHandCard();
  EXPECT_EQ(Lines({"攻を破壊された！"}), Log());
  EXPECT_EQ(0, GameState.Hand[5].Exists);
  EXPECT_EQ(1, GameState.Hand[6].Exists);
  EXPECT_EQ(0, GameState.Player.Base.Attack);
}

}  // namespace
