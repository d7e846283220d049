/*
 * Tests battle rounds against the enemy underfoot: who strikes first, damage against defence,
 * extra hits, magic halving, card destruction and what a beaten enemy leaves. Player fills slots 1
 * to 7 with Ｈ cards, may put an attack card in slot 0, and sets HP to its maximum. Meet stands an
 * enemy and starts the battle. Each BattleRound call is one action.
 */
#include <gtest/gtest.h>

#include "cards/CardCatalogue.h"
#include "game/BoardActions.h"
#include "game/GameState.h"
#include "game/UnitBattle.h"
#include "game/UseCard.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"

namespace {

class BattleTest : public RulesTest {
 protected:
  // A player of the given HP made of Ｈ cards, with an attack card when attack > 0.
  static void Player(int hpPerCard, int attack = 0) {
    for (int slot = 1; slot < kHandSize; ++slot) Hold(slot, "Ｈ"_sj, hpPerCard);
    if (attack > 0) Hold(0, "攻"_sj, attack);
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
  Meet("犬"_sj, 1);
  ASSERT_TRUE(InBattle);
  BattleRound(You());
  EXPECT_EQ(Lines({"あなたの攻撃、"_sj, "[犬]に3ダメージ！"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\dun.wav"}), Sounds());
  EXPECT_TRUE(FlashCurrent);
  // 犬 at level 1 has 2 HP, so 3 damage leaves -1; the win is only declared at the next round.
  EXPECT_EQ(-1, Enemy().HP);
  EXPECT_SJIS_EQ("Ｈ-1/2 攻1"_sj, GameState.Current.Text.view());

  MarkLog();
  BattleRound(You());
  EXPECT_EQ(Lines({"勝った。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\cap_tiron03-2.wav"}), Sounds());
  EXPECT_FALSE(InBattle);
  EXPECT_SJIS_EQ("[銭]"_sj, GameState.Current.Caption.view());
}

TEST_F(BattleTest, AFasterEnemyStrikesFirstAndFlashesTheScreen) {
  Player(2);
  Meet("鴉"_sj, 2);  // speed 1, attack 4
  BattleRound(You());
  EXPECT_EQ(Lines({"[鴉v2]の攻撃、"_sj, "あなたに4ダメージ！"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\ガソ.wav"_sj}), Sounds());
  EXPECT_TRUE(FlashScreen);
  // Seven cards of 2 give 14 HP; 4 damage leaves 10.
  EXPECT_EQ(10, You().HP);
}

TEST_F(BattleTest, AttackBelowDefenceGlancesOffInOddTurnsAndScratchesInEvenOnes) {
  Player(1, 1);
  Meet("亀"_sj, 1);  // HP 1, attack 1, defence 2
  for (int action = 0; action < 4; ++action) BattleRound(You());
  // The player's first blow does 0, the turtle hits back for 1, the player's next blow does 1 and
  // takes its single HP to 0, and the fourth action is the win.
  EXPECT_EQ(Lines({"あなたの攻撃、"_sj, "[亀]に0ダメージ！"_sj, "[亀]の攻撃、"_sj, "あなたに1ダメージ！"_sj,
                   "あなたの攻撃、"_sj, "[亀]に1ダメージ！"_sj, "勝った。"_sj}),
            Log());
  EXPECT_EQ(Lines({"dat\\kin.wav", "dat\\ガソ.wav"_sj, "dat\\dun.wav", "dat\\cap_tiron03-2.wav"}), Sounds());
}

TEST_F(BattleTest, DeathHalvesThePlayerFiveTimesInOneStrike) {
  Player(5);  // HP 35 from seven cards
  Hold(0, "Ｈ"_sj, 5);
  You().HP = 40;
  Meet("死"_sj, 1);
  BattleRound(You());  // the player's blow cannot pass defence 7
  MarkLog();
  FlashScreen = false;
  BattleRound(You());
  // Integer halving: 40, 20, 10, 5, 2, 1, five times in one action. The magic attack does not
  // flash the screen.
  EXPECT_EQ(Lines({"[死]の魔法攻撃、"_sj, "あなたのHPを半分にした！（40⇒20）"_sj,
                   "あなたのHPを半分にした！（20⇒10）"_sj, "あなたのHPを半分にした！（10⇒5）"_sj,
                   "あなたのHPを半分にした！（5⇒2）"_sj, "あなたのHPを半分にした！（2⇒1）"_sj}),
            Log());
  EXPECT_EQ(Lines({"dat\\cap_tu1.wav"}), Sounds());
  EXPECT_EQ(1, You().HP);
  EXPECT_FALSE(FlashScreen);
}

TEST_F(BattleTest, TheMadmanHarmsOnlyInEvenTurnsAndThenDestroysACardPerHit) {
  Player(1);
  Meet("狂"_sj, 2);  // speed 7, attack 0, three hits, destroying
  BattleRound(You());
  EXPECT_EQ(Lines({"[狂v2]の攻撃、"_sj, "あなたに0ダメージ！"_sj, "あなたに0ダメージ！"_sj, "あなたに0ダメージ！"_sj}),
            Log());
  EXPECT_EQ(Lines({"dat\\kin.wav"}), Sounds());
  BattleRound(You());
  MarkLog();
  BattleRound(You());
  EXPECT_EQ(Lines({"[狂v2]の攻撃、"_sj, "あなたに1ダメージ！"_sj, "あなたに1ダメージ！"_sj, "あなたに1ダメージ！"_sj,
                   "Ｈを破壊された！"_sj, "Ｈを破壊された！"_sj, "Ｈを破壊された！"_sj}),
            Log());
  EXPECT_EQ(Lines({"dat\\cap_von06-2.wav"}), Sounds());
  // Three hits of 1 take HP from 7 to 4 and destroy the Ｈ cards in slots 1 to 3, the lowest held
  // slots, leaving four cards.
  for (int slot = 0; slot < kHandSize; ++slot) EXPECT_EQ(slot >= 4 ? 1 : 0, GameState.Hand[slot].Exists) << slot;
  EXPECT_EQ(4, GameState.Player.Base.HPMax);
  EXPECT_EQ(4, You().HP);
}

TEST_F(BattleTest, AMagicEnemyWithoutHitsStillCastsAndSounds) {
  Player(3);
  Meet("蝶"_sj, 0);  // extra attacks -1: no halving at all
  BattleRound(You());
  MarkLog();
  BattleRound(You());
  EXPECT_EQ(Lines({"[蝶v0]の魔法攻撃、"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\cap_tu1.wav"}), Sounds());
  // Seven cards of 3 give 21 HP, untouched.
  EXPECT_EQ(21, You().HP);
}

TEST_F(BattleTest, AnEnemyBlownToNothingIsBeatenAtTheNextActionWithoutAStrike) {
  Player(1);
  TCard& bomb = Hold(0, "爆"_sj, 1);
  Meet("犬"_sj, 1);
  UseCard(bomb);
  EXPECT_EQ(-5, Enemy().HP);
  MarkLog();
  // Advance during a battle is one action; with the enemy already at -5 it is only the win.
  Advance();
  EXPECT_EQ(Lines({"勝った。"_sj}), Log());
  EXPECT_FALSE(InBattle);
}

TEST_F(BattleTest, MoneyJobsWinCoinsOfLevelTwo) {
  const struct {
    const char* Job;
    int CoinLevel;
  } cases[] = {{"商"_sj, 2}, {"数"_sj, 2}, {"格"_sj, 1}, {"司"_sj, 1}, {nullptr, 1}};
  for (const auto& c : cases) {
    // Reset each case so that cards from earlier cases are not held; a job card replaces the
    // attack card in slot 0.
    GameState = TGameState{};
    Player(1, 9);
    if (c.Job != nullptr) Hold(0, c.Job, 1);
    Meet("犬"_sj, 1);
    // With the enemy at 0 HP the first action is the win and leaves the coin.
    Enemy().HP = 0;
    BattleRound(You());
    EXPECT_SJIS_EQ("銭"_sj, GameState.Current.Name.view());
    EXPECT_EQ(c.CoinLevel, GameState.Current.Level) << (c.Job ? Utf8(c.Job) : "no job");
  }
}

TEST_F(BattleTest, AStrikeWithExtraAttacksHitsThatManyTimes) {
  Player(2);
  Hold(0, "菊"_sj, 3);  // attack 9, two extra attacks
  Meet("鬼"_sj, 1);     // defence 4
  BattleRound(You());
  EXPECT_EQ(Lines({"あなたの攻撃、"_sj, "[鬼]に5ダメージ！"_sj, "[鬼]に5ダメージ！"_sj, "[鬼]に5ダメージ！"_sj}),
            Log());
  // Attack 9 against defence 4 does 5 a hit, three hits in all, so 鬼's 14 HP fall to -1.
  EXPECT_EQ(14 - 15, Enemy().HP);
}

TEST_F(BattleTest, DestroyingWithAnEmptyHandLosesNothing) {
  DestroyHandCard();
  EXPECT_TRUE(Log().empty());
  Hold(5, "攻"_sj, 2);
  Hold(6, "防"_sj, 2);
  DestroyHandCard();
  EXPECT_EQ(Lines({"攻を破壊された！"_sj}), Log());
  EXPECT_EQ(0, GameState.Hand[5].Exists);
  // The lowest held slot, 5, goes first; losing 攻 drops base attack to 0.
  EXPECT_EQ(1, GameState.Hand[6].Exists);
  EXPECT_EQ(0, GameState.Player.Base.Attack);
}

}  // namespace
