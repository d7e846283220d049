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
#include "support/RulesFixture.h"

namespace {

class BoardActionsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    SeedRandom(4242);
    Hold(7, "Ｈ", 9);
    GameState.Player.HP = 9;
  }

  static bool Same(const TGameState& a, const TGameState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  static bool Same(const TCard& a, const TCard& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(BoardActionsTest, GoingForwardMovesTheRoadAndLosesTheStepsGains) {
  StandAt(30);
  GameState.Road[0] = BuildCard("剣", 3, GameState.RoadEnd);
  GameState.Road[0].Rect = {5, 5, 70, 115};
  GameState.Player.Boost.Money = 3;
  GameState.Player.Boost.Attack = 5;
  GameState.Upgrade = 1;
  const TGameState before = GameState;
  Advance();
  EXPECT_EQ(Lines({"進みました。", "[剣v3]があります。(0銭)"}), Log());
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
  EXPECT_EQ(Utf8("Stage2に到達しました。"), Log().at(1));
  EXPECT_EQ(Lines({"dat\\cap_von01-2.wav"}), Sounds());
  EXPECT_EQ(2, GameState.Stage);
  GameState.Current.Exists = 0;
  InBattle = false;
  StandAt(1028);
  MarkLog();
  Advance();
  EXPECT_EQ(Utf8("StageFinalに到達しました。"), Log().at(1));
}

TEST_F(BoardActionsTest, OnTheGatesStepTheWorldEnds) {
  StandAt(1282);
  Stand("門", 1);
  const TGameState before = GameState;
  for (int i = 0; i < 3; ++i) Advance();
  EXPECT_EQ(Lines({"世界の果てです。", "世界の果てです。", "世界の果てです。"}), Log());
  EXPECT_EQ(Lines({"dat\\dun.wav", "dat\\dun.wav", "dat\\dun.wav"}), Sounds());
  EXPECT_TRUE(Same(before, GameState));
}

TEST_F(BoardActionsTest, APlayerWithoutHPDiesWhenGoingOn) {
  StandAt(40);
  GameState.Player.HP = 0;
  Advance();
  EXPECT_EQ(Lines({"死んでしまった。"}), Log());
  EXPECT_EQ(Lines({"dat\\残念.wav"}), Sounds());
  EXPECT_TRUE(Dead);
  EXPECT_EQ(40, GameState.Step);
}

TEST_F(BoardActionsTest, DuringAFightGoingOnIsOneStrike) {
  StandAt(40);
  Hold(0, "攻", 1);
  Stand("犬", 2);
  AnnounceCurrent();
  EXPECT_EQ(Lines({"[犬v2]と遭遇した。"}), Log());
  ASSERT_TRUE(InBattle);
  MarkLog();
  Advance();
  EXPECT_EQ(Lines({"あなたの攻撃、", "[犬v2]に1ダメージ！"}), Log());
  EXPECT_EQ(40, GameState.Step);
}

TEST_F(BoardActionsTest, ASituationUnderfootStrikesOnceBeforeThePlayerMayPass) {
  StandAt(40);
  Stand("穴", 1);
  Advance();
  EXPECT_EQ(Lines({"あなたは穴に落ちた。1ダメージ！"}), Log());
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
      {"剣", 3, "[剣v3]があります。(0銭)"}, {"晶", 5, "[晶v5]があります。(4銭)"}, {"侍", 1, "[侍]があります。(2銭)"},
      {"穴", 1, "[穴]があります。"},        {"宿", 1, "[宿]があります。"},        {"扉", 0, "[扉v0]があります。"},
      {"門", 1, "[門]があります。"},        {"鷲", 2, "[鷲v2]と遭遇した。"},
  };
  for (const auto& c : cases) {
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
      {"攻", 1, "このカードは使えません。"},   {"石", 3, "このカードは使えません。"},
      {"刀", 1, "このカードは使えません。"},   {"扉", 1, "このカードは使えません。"},
      {"侍", 1, "このカードは使えません。"},   {"心", 1, "vozがプラズマvozになった！"},
      {"珠", 1, "vozがプラズマvozになった！"}, {"薬", 1, "薬を塗った。ＨＰが3点回復した。"},
      {"宿", 1, "お泊り。おやすみなさい。"},   {"犬", 1, "この状況では使えません。"},
  };
  for (const auto& c : cases) {
    GameState.Upgrade = 0;
    TCard& card = Hold(2, c.Name, c.Level);
    MarkLog();
    UseHandCard(card);
    EXPECT_EQ(Lines({c.Line}), Log()) << Utf8(c.Name);
  }
}

TEST_F(BoardActionsTest, AHeldEnemyFightsInThePlayersPlace) {
  StandAt(40);
  Stand("犬", 3);  // HP 6, defence 0
  StartBattle();
  TCard& wolf = Hold(3, "狼", 2);  // attack 4
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"[狼v2]の攻撃、", "[犬v3]に4ダメージ！"}), Log());
  EXPECT_EQ(Lines({"dat\\dun.wav"}), Sounds());
  EXPECT_SJIS_EQ("Ｈ2/6 攻1", GameState.Current.Text.view());
  MarkLog();
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"[犬v3]の攻撃、", "[狼v2]に1ダメージ！"}), Log());
  EXPECT_SJIS_EQ("Ｈ6/7 攻4", wolf.Text.view());
  EXPECT_TRUE(FlashHover);
  EXPECT_FALSE(FlashScreen);
}

TEST_F(BoardActionsTest, AHeldEnemyBeatenInTheFightLeavesTheHand) {
  StandAt(40);
  Stand("鴉", 2);  // faster than the player, attack 4
  StartBattle();
  TCard& dog = Hold(3, "犬", 1);  // HP 2
  UseHandCard(dog);
  EXPECT_EQ(Lines({"[鴉v2]の攻撃、", "[犬]に4ダメージ！"}), Log());
  EXPECT_EQ(0, dog.Exists);
  EXPECT_EQ(9, GameState.Player.HP);
}

TEST_F(BoardActionsTest, AHeldEnemyThrownIntoASituation) {
  StandAt(40);
  Stand("穴", 2);
  TCard& wolf = Hold(3, "狼", 2);  // HP 7
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"[狼v2]は穴に落ちた。2ダメージ！"}), Log());
  EXPECT_SJIS_EQ("Ｈ5/7 攻4", wolf.Text.view());
  EXPECT_EQ(0, GameState.Current.Exists);
  EXPECT_EQ(1, wolf.Exists);

  Stand("穴", 9);
  UseHandCard(wolf);
  EXPECT_EQ(0, wolf.Exists);
}

TEST_F(BoardActionsTest, AHeldEnemyWithNothingToFightIsRefused) {
  StandAt(40);
  Stand("剣", 1);
  TCard& wolf = Hold(3, "狼", 2);
  const TGameState before = GameState;
  UseHandCard(wolf);
  EXPECT_EQ(Lines({"この状況では使えません。"}), Log());
  EXPECT_EQ(Lines({"dat\\タ2.wav"}), Sounds());
  EXPECT_TRUE(Same(before, GameState));
}

TEST_F(BoardActionsTest, ABinnedCardIsDiscardedAndTheHandCloses) {
  Hold(2, "攻", 2);
  Hold(5, "防", 1);
  BinHandCard(GameState.Hand[5]);
  EXPECT_EQ(Lines({"[防]を廃棄しました。"}), Log());
  EXPECT_EQ(Lines({"dat\\カウカウカウ.wav"}), Sounds());
  EXPECT_SJIS_EQ("[攻v2]", GameState.Hand[6].Caption.view());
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
      {"攻", 2, "バージョンアップして[攻v3]になりました。", false},
      {"石", 0, "バージョンアップして[珠]になりました。", false},
      {"石", 1, "バージョンアップして[石v2]になりました。", false},
      {"Ｈ", 8, "バージョンアップして[Ｈv9]になりました。", false},
      {"攻", 9, "[攻v9]はこれ以上バージョンアップしません。", true},
  };
  for (const auto& c : cases) {
    GameState.Upgrade = 1;
    TCard& card = Hold(4, c.Name, c.Level);
    card.Rect = {305, 335, 370, 445};
    MarkLog();
    BinHandCard(card);
    EXPECT_EQ(Lines({c.Line}), Log());
    EXPECT_EQ(Lines({"dat\\カウカウカウペッ.wav"}), Sounds());
    EXPECT_EQ(c.StillPlasma ? 1 : 0, GameState.Upgrade);
    EXPECT_EQ(1, card.Exists);
    EXPECT_EQ(305, card.Rect.Left);
  }
}

}  // namespace
