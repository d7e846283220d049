/*
 * Tests the board actions: stepping along the road, entering stages, the end of the world, death,
 * fights and situations underfoot, announcing the card underfoot, using held cards, held enemies
 * fighting for the player, and binning with or without plasma voz. The fixture seeds the random
 * generator so that the road cards drawn repeat. It also holds a level-9 Ｈ in slot 7 with HP 9.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "engine/Random.h"
#include "game/BoardActions.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/Road.h"
#include "game/Stages.h"
#include "game/UnitBattle.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"

namespace {

class BoardActionsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    SeedRandom(4242);
    Hold(7, "Ｈ"_sj, 9);
    GameState.Player.HP = 9;
  }

  static bool Same(const TGameState& a, const TGameState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  static bool Same(const TCard& a, const TCard& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(BoardActionsTest, GoingForwardMovesTheRoadAndLosesTheStepsGains) {
  StandAt(30);
  GameState.Road[0] = BuildCard("剣"_sj, 3, GameState.RoadEnd);
  GameState.Road[0].Rect = {5, 5, 70, 115};
  GameState.Player.Boost.Money = 3;
  GameState.Player.Boost.Attack = 5;
  GameState.Upgrade = 1;
  const TGameState before = GameState;
  // The step makes Road[0] the card underfoot and shifts each road card one slot left. A new card
  // fills Road[7] at the right end (left 605, bottom 115). The boosts and the upgrade flag go back
  // to 0.
  Advance();
  EXPECT_EQ(Lines({"進みました。"_sj, "[剣v3]があります。(0銭)"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\thatha.wav"}), Sounds());
  EXPECT_EQ(31, GameState.Step);
  EXPECT_EQ(39, GameState.RoadEnd);
  EXPECT_EQ(1, GameState.Stage);
  EXPECT_TRUE(Same(before.Road[0], GameState.Current));
  for (int slot = 0; slot < kRoadSize - 1; ++slot) EXPECT_TRUE(Same(before.Road[slot + 1], GameState.Road[slot]));
  EXPECT_EQ(1, GameState.Road[7].Exists);
  EXPECT_EQ(605, GameState.Road[7].Rect.Left);
  EXPECT_EQ(115, GameState.Road[7].Rect.Bottom);
  EXPECT_EQ(0, GameState.Player.Boost.Money);
  EXPECT_EQ(0, GameState.Player.Boost.Attack);
  EXPECT_EQ(0, GameState.Upgrade);
}

TEST_F(BoardActionsTest, CrossingAStageEndNamesTheNewStage) {
  StandAt(50);
  Advance();
  // Step 50 to 51 enters stage 2; the stage line follows the step line, and its sound replaces the
  // step sound.
  EXPECT_EQ(Utf8("Stage2に到達しました。"_sj), Log().at(1));
  EXPECT_EQ(Lines({"dat\\cap_von01-2.wav"}), Sounds());
  EXPECT_EQ(2, GameState.Stage);
  // The card just met is cleared and the battle ended so that the next Advance is a plain step.
  GameState.Current.Exists = 0;
  InBattle = false;
  StandAt(1028);
  MarkLog();
  Advance();
  EXPECT_EQ(Utf8("StageFinalに到達しました。"_sj), Log().at(1));
}

TEST_F(BoardActionsTest, OnTheGatesStepTheWorldEnds) {
  StandAt(1282);
  Stand("門"_sj, 1);
  const TGameState before = GameState;
  for (int i = 0; i < 3; ++i) Advance();
  EXPECT_EQ(Lines({"世界の果てです。"_sj, "世界の果てです。"_sj, "世界の果てです。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\dun.wav", "dat\\dun.wav", "dat\\dun.wav"}), Sounds());
  // At step 1282 with the gate underfoot Advance only logs; the state is unchanged.
  EXPECT_TRUE(Same(before, GameState));
}

TEST_F(BoardActionsTest, APlayerWithoutHPDiesWhenGoingOn) {
  StandAt(40);
  GameState.Player.HP = 0;
  Advance();
  EXPECT_EQ(Lines({"死んでしまった。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\残念.wav"_sj}), Sounds());
  EXPECT_TRUE(Dead);
  EXPECT_EQ(40, GameState.Step);
}

TEST_F(BoardActionsTest, DuringAFightGoingOnIsOneStrike) {
  StandAt(40);
  Hold(0, "攻"_sj, 1);
  Stand("犬"_sj, 2);
  AnnounceCurrent();
  EXPECT_EQ(Lines({"[犬v2]と遭遇した。"_sj}), Log());
  ASSERT_TRUE(InBattle);
  MarkLog();
  // A fight turns Advance into one strike, and the step stays 40.
  Advance();
  EXPECT_EQ(Lines({"あなたの攻撃、"_sj, "[犬v2]に1ダメージ！"_sj}), Log());
  EXPECT_EQ(40, GameState.Step);
}

TEST_F(BoardActionsTest, ASituationUnderfootStrikesOnceBeforeThePlayerMayPass) {
  StandAt(40);
  Stand("穴"_sj, 1);
  // A level-1 hole takes 1 HP, 9 to 8, and holds the player in place; only the next Advance moves
  // on to 41.
  Advance();
  EXPECT_EQ(Lines({"あなたは穴に落ちた。1ダメージ！"_sj}), Log());
  EXPECT_EQ(40, GameState.Step);
  EXPECT_EQ(8, GameState.Player.HP);
  MarkLog();
  Advance();
  EXPECT_EQ(41, GameState.Step);
}

TEST_F(BoardActionsTest, TheArrivalSaysWhatLiesUnderfoot) {
  const struct {
    const char* Name;
    int Level;
    const char* Line;
  } cases[] = {
      {"剣"_sj, 3, "[剣v3]があります。(0銭)"_sj}, {"晶"_sj, 5, "[晶v5]があります。(4銭)"_sj},
      {"侍"_sj, 1, "[侍]があります。(2銭)"_sj},   {"穴"_sj, 1, "[穴]があります。"_sj},
      {"宿"_sj, 1, "[宿]があります。"_sj},        {"扉"_sj, 0, "[扉v0]があります。"_sj},
      {"門"_sj, 1, "[門]があります。"_sj},        {"鷲"_sj, 2, "[鷲v2]と遭遇した。"_sj},
  };
  // Cards for sale show their price, situations, doors and the gate show none, and a threat is met
  // instead, which starts a battle.
  for (const auto& c : cases) {
    // Cleared because the threat case sets it.
    InBattle = false;
    Stand(c.Name, c.Level);
    MarkLog();
    AnnounceCurrent();
    EXPECT_EQ(Lines({c.Line}), Log());
    EXPECT_EQ(GameState.Current.Kind == kKindThreat, InBattle) << Utf8(c.Name);
  }
}

TEST_F(BoardActionsTest, OnlyUsableHandCardsAreUsed) {
  const struct {
    const char* Name;
    int Level;
    const char* Line;
  } cases[] = {
      {"攻"_sj, 1, "このカードは使えません。"_sj},   {"石"_sj, 3, "このカードは使えません。"_sj},
      {"刀"_sj, 1, "このカードは使えません。"_sj},   {"扉"_sj, 1, "このカードは使えません。"_sj},
      {"侍"_sj, 1, "このカードは使えません。"_sj},   {"心"_sj, 1, "vozがプラズマvozになった！"_sj},
      {"珠"_sj, 1, "vozがプラズマvozになった！"_sj}, {"薬"_sj, 1, "薬を塗った。ＨＰが3点回復した。"_sj},
      {"宿"_sj, 1, "お泊り。おやすみなさい。"_sj},   {"犬"_sj, 1, "この状況では使えません。"_sj},
  };
  for (const auto& c : cases) {
    // Cleared each case because 心 and 珠 set plasma voz.
    GameState.Upgrade = 0;
    TCard& card = Hold(2, c.Name, c.Level);
    MarkLog();
    UseHandCard(card);
    EXPECT_EQ(Lines({c.Line}), Log()) << Utf8(c.Name);
  }
}

TEST_F(BoardActionsTest, AHeldEnemyFightsInThePlayersPlace) {
  StandAt(40);
  Stand("犬"_sj, 3);  // HP 6, defence 0
  StartBattle();
  TCard& wolf = Hold(3, "狼"_sj, 2);  // attack 4
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"[狼v2]の攻撃、"_sj, "[犬v3]に4ダメージ！"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\dun.wav"}), Sounds());
  // The wolf's attack of 4 against defence 0 leaves the dog 6 - 4 = 2 HP.
  EXPECT_SJIS_EQ("Ｈ2/6 攻1"_sj, GameState.Current.Text.view());
  MarkLog();
  // The second use is the dog's turn: it hits the wolf for 1, 7 to 6, flashing the held card
  // rather than the screen.
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"[犬v3]の攻撃、"_sj, "[狼v2]に1ダメージ！"_sj}), Log());
  EXPECT_SJIS_EQ("Ｈ6/7 攻4"_sj, wolf.Text.view());
  EXPECT_TRUE(FlashHover);
  EXPECT_FALSE(FlashScreen);
}

TEST_F(BoardActionsTest, AHeldEnemyBeatenInTheFightLeavesTheHand) {
  StandAt(40);
  Stand("鴉"_sj, 2);  // faster than the player, attack 4
  StartBattle();
  TCard& dog = Hold(3, "犬"_sj, 1);  // HP 2
  UseHandCard(dog);
  EXPECT_EQ(Lines({"[鴉v2]の攻撃、"_sj, "[犬]に4ダメージ！"_sj}), Log());
  // The dog's 2 HP fall to -2 and it leaves the hand; the player is not hit and keeps 9 HP.
  EXPECT_EQ(0, dog.Exists);
  EXPECT_EQ(9, GameState.Player.HP);
}

TEST_F(BoardActionsTest, AHeldEnemyThrownIntoASituation) {
  StandAt(40);
  Stand("穴"_sj, 2);
  TCard& wolf = Hold(3, "狼"_sj, 2);  // HP 7
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"[狼v2]は穴に落ちた。2ダメージ！"_sj}), Log());
  EXPECT_SJIS_EQ("Ｈ5/7 攻4"_sj, wolf.Text.view());
  // The hole is used up; the wolf keeps 5 of its 7 HP.
  EXPECT_EQ(0, GameState.Current.Exists);
  EXPECT_EQ(1, wolf.Exists);

  Stand("穴"_sj, 9);
  UseHandCard(wolf);
  EXPECT_EQ(0, wolf.Exists);
}

TEST_F(BoardActionsTest, AHeldEnemyWithNothingToFightIsRefused) {
  StandAt(40);
  Stand("剣"_sj, 1);
  TCard& wolf = Hold(3, "狼"_sj, 2);
  const TGameState before = GameState;
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"この状況では使えません。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\タ2.wav"_sj}), Sounds());
  EXPECT_TRUE(Same(before, GameState));
}

TEST_F(BoardActionsTest, ABinnedCardIsDiscardedAndTheHandCloses) {
  Hold(2, "攻"_sj, 2);
  Hold(5, "防"_sj, 1);
  // Binning slot 5 closes the hand toward its end: 攻 moves from slot 2 to slot 6, beside the Ｈ,
  // and 防's defence is lost.
  BinHandCard(GameState.Hand[5]);
  EXPECT_EQ(Lines({"[防]を廃棄しました。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\カウカウカウ.wav"_sj}), Sounds());
  EXPECT_SJIS_EQ("[攻v2]"_sj, GameState.Hand[6].Caption.view());
  EXPECT_EQ(0, GameState.Hand[2].Exists);
  EXPECT_EQ(0, GameState.Hand[5].Exists);
  EXPECT_EQ(0, GameState.Player.Base.Defense);
  EXPECT_EQ(2, GameState.Player.Base.Attack);
}

TEST_F(BoardActionsTest, PlasmaVozUpgradesTheBinnedCardInstead) {
  const struct {
    const char* Name;
    int Level;
    const char* Line;
    bool StillPlasma;
  } cases[] = {
      {"攻"_sj, 2, "バージョンアップして[攻v3]になりました。"_sj, false},
      {"石"_sj, 0, "バージョンアップして[珠]になりました。"_sj, false},
      {"石"_sj, 1, "バージョンアップして[石v2]になりました。"_sj, false},
      {"Ｈ"_sj, 8, "バージョンアップして[Ｈv9]になりました。"_sj, false},
      {"攻"_sj, 9, "[攻v9]はこれ以上バージョンアップしません。"_sj, true},
  };
  for (const auto& c : cases) {
    // With plasma voz set, binning raises the card one level instead, and 石 at level 0 becomes 珠.
    // A level-9 card cannot rise and the plasma stays. The card keeps its slot and rectangle.
    GameState.Upgrade = 1;
    TCard& card = Hold(4, c.Name, c.Level);
    card.Rect = {305, 335, 370, 445};
    MarkLog();
    BinHandCard(card);
    EXPECT_EQ(Lines({c.Line}), Log());
    EXPECT_EQ(Lines({"dat\\カウカウカウペッ.wav"_sj}), Sounds());
    EXPECT_EQ(c.StillPlasma ? 1 : 0, GameState.Upgrade);
    EXPECT_EQ(1, card.Exists);
    EXPECT_EQ(305, card.Rect.Left);
  }
}

}  // namespace
