/*
 * Tests acting on the card underfoot: buying it or picking it up into the hand, refusals for
 * money, room or a rule, a door asking for its chapter, and the gate ending the game. The fixture
 * holds a level-5 Ｈ in hand slot 7, and StandOn places a card at the underfoot rectangle with a
 * given amount of active money. Each test then calls ActOnCurrent and reads the log, the sounds,
 * the state and any story request.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "engine/ShiftJis.h"
#include "game/BoardActions.h"
#include "game/GameState.h"
#include "game/StoryRequest.h"
#include "game/UnitBattle.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"

namespace {

constexpr TCardRect kCurrentHome{5, 170, 70, 280};

class ActOnCurrentTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    Hold(7, "Ｈ"_sj, 5);
    GameState.Player.HP = 5;
    GameState.Step = 30;
    GameState.Stage = 1;
  }
  static TCard& StandOn(const char* name, int level, int money) {
    TCard& card = Stand(name, level);
    card.Rect = kCurrentHome;
    GameState.Player.Boost.Money = money;
    return card;
  }
  static void FillHand() {
    for (int slot = 0; slot < kHandSize; ++slot) Hold(slot, "Ｈ"_sj, 1);
  }
  // Compares the whole state byte for byte, so a change to any field fails the check.
  static bool Same(const TGameState& a, const TGameState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  static std::string Report() { return Utf8(ReadFileBytes(NativePath("レポート.txt"_sj))); }
};

TEST_F(ActOnCurrentTest, ACardIsBoughtWithActiveMoneyAndGlidesIntoTheHand) {
  StandOn("晶"_sj, 5, 5);
  ActOnCurrent();
  EXPECT_EQ(Lines({"[晶v5]を買いました。(4銭)"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\popon.wav"}), Sounds());
  // 5 active money less the price of 4 shown in the log leaves 1.
  EXPECT_EQ(1, GameState.Player.Boost.Money);
  EXPECT_EQ(0, GameState.Current.Exists);
  // The card takes slot 6, the free slot nearest the Ḥ in slot 7, but keeps the underfoot
  // rectangle as its starting place.
  EXPECT_SJIS_EQ("[晶v5]"_sj, GameState.Hand[6].Caption.view());
  EXPECT_EQ(kCurrentHome.Left, GameState.Hand[6].Rect.Left);
  EXPECT_EQ(kCurrentHome.Top, GameState.Hand[6].Rect.Top);
}

TEST_F(ActOnCurrentTest, AFreeCardIsPickedUpAndTheHandStaysPacked) {
  Hold(2, "攻"_sj, 1);
  // With slot 7 emptied, the hand packs toward its end: 攻 moves from slot 2 to slot 6 and the new
  // card takes slot 7.
  GameState.Hand[7].Exists = 0;
  StandOn("剣"_sj, 3, 0);
  ActOnCurrent();
  EXPECT_EQ(Lines({"[剣v3]を拾いました。"_sj}), Log());
  EXPECT_SJIS_EQ("[攻]"_sj, GameState.Hand[6].Caption.view());
  EXPECT_SJIS_EQ("[剣v3]"_sj, GameState.Hand[7].Caption.view());
  EXPECT_EQ(0, GameState.Hand[2].Exists);
}

TEST_F(ActOnCurrentTest, TakingAnEnemyEndsItsFight) {
  StandOn("犬"_sj, 1, 2);
  StartBattle();
  ActOnCurrent();
  EXPECT_EQ(Lines({"[犬]を買いました。(2銭)"_sj}), Log());
  EXPECT_FALSE(InBattle);
  EXPECT_SJIS_EQ("[犬]"_sj, GameState.Hand[6].Caption.view());
}

TEST_F(ActOnCurrentTest, TheSamuraiMayTakeASword) {
  Hold(0, "侍"_sj, 1);
  StandOn("刀"_sj, 2, 1);
  ActOnCurrent();
  EXPECT_EQ(Lines({"[刀v2]を買いました。(1銭)"_sj}), Log());
  EXPECT_EQ(3, GameState.Player.Base.Attack);
}

TEST_F(ActOnCurrentTest, RefusalsChangeNothing) {
  const struct {
    const char* Why;
    const char* Card;
    int Level;
    int Money;
    std::function<void()> Setup;
    std::vector<std::string> Log;
    std::vector<std::string> Sounds;
  } cases[] = {
      {"too dear", "晶"_sj, 5, 3, [] {}, {"アクティヴ銭が足りません。"_sj}, {"dat\\タ2.wav"_sj}},
      {"money is asked before room", "攻"_sj, 2, 0, FillHand, {"アクティヴ銭が足りません。"_sj}, {"dat\\タ2.wav"_sj}},
      {"a full hand", "攻"_sj, 2, 1, FillHand, {"掌中に空きがありません。"_sj}, {"dat\\タ2.wav"_sj}},
      {"a second job", "商"_sj, 1, 2, [] { Hold(0, "侍"_sj, 1); }, {"複数の職業には就けません。"_sj}, {"dat\\bub.wav"}},
      {"a sword without the samurai",
       "刀"_sj,
       1,
       5,
       [] { Hold(0, "格"_sj, 1); },
       {"侍専用です。"_sj},
       {"dat\\bub.wav"}},
      {"an enemy too dear", "天"_sj, 1, 8, [] {}, {}, {}},
      {"a situation too dear", "穴"_sj, 1, 1, [] {}, {}, {}},
      {"a door for one coin", "扉"_sj, 1, 1, [] {}, {"アクティヴ銭が足りません。"_sj}, {"dat\\bub.wav"}},
  };
  // In "money is asked before room" a full hand and no money give the money message, so the price
  // is checked before the free slot.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    // Each case rebuilds the same hand, since FillHand and the setup lambdas leave cards behind.
    for (TCard& card : GameState.Hand) card.Exists = 0;
    Hold(7, "Ｈ"_sj, 5);
    c.Setup();
    StandOn(c.Card, c.Level, c.Money);
    const TGameState before = GameState;
    MarkLog();
    ActOnCurrent();
    std::vector<std::string> log;
    for (const std::string& line : c.Log) log.push_back(Utf8(line));
    std::vector<std::string> sounds;
    for (const std::string& sound : c.Sounds) sounds.push_back(Utf8(sound));
    EXPECT_EQ(log, Log());
    EXPECT_EQ(sounds, Sounds());
    EXPECT_TRUE(Same(before, GameState));
    EXPECT_EQ(std::nullopt, TakeStoryRequest());
  }
}

TEST_F(ActOnCurrentTest, ADoorAsksForItsChapterAndLeavesAStone) {
  // Stage 0 gives level 0; from stage 1 the level starts at 5 and drops by one every two stages,
  // so stage 4 gives 4 and stages 9 and 10 give 1.
  const int stoneLevels[] = {0, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1};
  for (int stage = 0; stage <= 10; ++stage) {
    SCOPED_TRACE(stage);
    GameState.Stage = stage;
    StandOn("扉"_sj, stage, 3);
    MarkLog();
    ActOnCurrent();
    EXPECT_EQ("@Stage" + std::to_string(stage), TakeStoryRequest());
    EXPECT_EQ(std::nullopt, TakeStoryRequest()) << "asked once";
    EXPECT_TRUE(Sounds().empty()) << "the door sounds when the story opens";
    // The door costs 2: 3 money leaves 1, which is why the refusal case with one coin fails.
    EXPECT_EQ(1, GameState.Player.Boost.Money);
    EXPECT_SJIS_EQ("石"_sj, GameState.Current.Name.view());
    EXPECT_EQ(stoneLevels[stage], GameState.Current.Level);
    EXPECT_EQ(kCurrentHome.Left, GameState.Current.Rect.Left);
    EXPECT_TRUE(Log().empty());
  }
  // The stone is free.
  MarkLog();
  ActOnCurrent();
  EXPECT_EQ(Lines({"[石]を拾いました。"_sj}), Log());
}

TEST_F(ActOnCurrentTest, TheGateEndsTheGameByTheScore) {
  const struct {
    int Gems;
    int Stone;
    const char* Ending;
    const char* Report;
  } cases[] = {
      {2, 0, "@EndingNevira",
       "【Nevira.report】【クリアージュ】 スコア20点／Ending／1282歩／[珠][珠][　][　][　][　][　][Ｈv5]\r\n"_sj},
      {1, 9, "@EndingNormal",
       "【Nevira.report】【クリア】 スコア19点／Ending／1282歩／[珠][石v9][　][　][　][　][　][Ｈv5]\r\n"_sj},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Report);
    // Reset because the previous case set it.
    Cleared = false;
    GameState.Stage = 11;
    GameState.Step = 1282;
    // Slots 0 and 1 are emptied so that only this case's gems and stone are held.
    for (int slot = 0; slot < 2; ++slot) GameState.Hand[slot].Exists = 0;
    for (int gem = 0; gem < c.Gems; ++gem) Hold(gem, "珠"_sj, 1);
    if (c.Stone > 0) Hold(1, "石"_sj, c.Stone);
    StandOn("門"_sj, 1, 0);
    MarkLog();
    ActOnCurrent();
    EXPECT_TRUE(Cleared);
    EXPECT_EQ(c.Ending, TakeStoryRequest());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Utf8(c.Report), Report());
    EXPECT_TRUE(Log().empty());
  }
}

}  // namespace
