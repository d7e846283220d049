#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/Hand.h"
#include "engine/Random.h"
#include "engine/ShiftJis.h"
#include "game/BoardActions.h"
#include "game/GameState.h"
#include "game/Invariants.h"
#include "game/MessageLog.h"
#include "game/NewGame.h"
#include "game/Player.h"
#include "game/Stages.h"
#include "game/StoryRequest.h"
#include "platform/SjisLiteral.h"
#include "story/UnitStory.h"
#include "support/RulesFixture.h"

namespace {

TCard* HandCardNamed(std::string_view name) {
  for (TCard& card : GameState.Hand)
    if (IsSet(card.Exists) && card.Name.view() == name) return &card;
  return nullptr;
}

// A player who fights, heals at the last HP and walks on; the collector also pays for every door it
// can and keeps the stones worth something, the walker picks up medicine.
class TPolicy {
 public:
  explicit TPolicy(bool opensDoors) : opensDoors_(opensDoors) {}

  void Act() {
    TCharacter& you = GameState.Player;
    const TCard& current = GameState.Current;
    const bool here = IsSet(current.Exists) && !InBattle;
    TCard* heal = HandCardNamed("宿"_sj) != nullptr ? HandCardNamed("宿"_sj) : HandCardNamed("薬"_sj);
    // Only the acid can still hurt this player, halving: healing waits for the last HP.
    if (heal != nullptr && you.HP <= 1) {
      UseHandCard(*heal);
    } else if (here && current.Name.view() == "門"_sj) {
      ActOnCurrent();
    } else if (here && current.Name.view() == "扉"_sj && opensDoors_ && you.Boost.Money >= 2) {
      ActOnCurrent();
      ++doorsOpened_;
      // The chapter is read and the window closed again.
      EXPECT_EQ(StageLabel(GameState.Stage), TakeStoryRequest());
    } else if (TCard* coin = HandCardNamed("銭"_sj);
               here && current.Name.view() == "扉"_sj && opensDoors_ && coin != nullptr) {
      UseHandCard(*coin);
    } else if (here && WorthTaking(current) && HandHasRoom(GameState.Hand)) {
      ActOnCurrent();
    } else {
      Advance();
    }
  }
  int DoorsOpened() const { return doorsOpened_; }

 private:
  bool WorthTaking(const TCard& card) const {
    // The collector keeps its few free slots for coins and stones; the walker carries medicine.
    if (opensDoors_) return card.Name.view() == "銭"_sj || (card.Name.view() == "石"_sj && card.Level >= 1);
    return card.Name.view() == "薬"_sj;
  }
  bool opensDoors_;
  int doorsOpened_ = 0;
};

class WholeGameTest : public RulesTest {
 protected:
  // The rules that hold after every action.
  static void ExpectInvariants() { ASSERT_EQ(BrokenInvariant(GameState), ""); }

  // Plays the game begun from its first step to the gate; the stage names met on the way are
  // returned.
  std::vector<std::string> PlayToTheGate(TPolicy& policy) {
    std::vector<std::string> stagesReached;
    for (int action = 0; action < 20000 && !Cleared; ++action) {
      const int firstLine = MessageCount;
      const std::int32_t step = GameState.Step;
      policy.Act();
      for (int i = firstLine; i < MessageCount; ++i) {
        const std::string line = MessageLines[static_cast<std::size_t>(i)];
        if (line.ends_with("に到達しました。"_sj)) stagesReached.push_back(Utf8(line));
        if (line == "進みました。"_sj) {
          EXPECT_EQ(step + 1, GameState.Step);
        }
      }
      EXPECT_FALSE(Dead) << "at step " << GameState.Step;
      ExpectInvariants();
      if (HasFatalFailure() || Dead) break;
      // What a drawing does to the log.
      DecayScroll();
      TrimMessages();
    }
    return stagesReached;
  }

  static std::vector<std::string> AllStages() {
    std::vector<std::string> names;
    for (int stage = 1; stage <= kGateStage; ++stage) names.push_back(Utf8(StageName(stage) + "に到達しました。"_sj));
    return names;
  }

  static std::string Report() { return Utf8(ReadFileBytes(NativePath("レポート.txt"_sj))); }

  // Strong enough for every enemy of the road: they die before they strike.
  static void HandTheStrongCards(bool gems) {
    for (TCard& card : GameState.Hand) card.Exists = 0;
    Hold(7, "菊"_sj, 9);
    Hold(6, "菊"_sj, 9);
    Hold(5, "宿"_sj, 9);
    Hold(4, "宿"_sj, 9);
    if (gems) {
      Hold(3, "珠"_sj, 1);
      Hold(2, "珠"_sj, 1);
    }
    GameState.Player.HP = GameState.Player.Base.HPMax;
  }
};

TEST_F(WholeGameTest, TheCollectorOpensDoorsAndReachesTheLongEnding) {
  SeedRandom(31337);
  TPolicy collector(true);
  StartGame();
  HandTheStrongCards(true);
  const std::vector<std::string> stages = PlayToTheGate(collector);
  ASSERT_TRUE(Cleared);
  EXPECT_EQ(AllStages(), stages);
  EXPECT_EQ(kEndingNeviraLabel, TakeStoryRequest());
  EXPECT_EQ(kGateStep, GameState.Step);
  EXPECT_GE(Score(), 20);
  EXPECT_GT(collector.DoorsOpened(), 0);
  EXPECT_TRUE(Report().starts_with(
      Utf8("【Nevira.report】【クリアージュ】 スコア"_sj + std::to_string(Score()) + "点／Ending／1282歩／"_sj)))
      << Report();
}

TEST_F(WholeGameTest, TheWalkerReachesTheShortEnding) {
  SeedRandom(4711);
  TPolicy walker(false);
  StartGame();
  HandTheStrongCards(false);
  const std::vector<std::string> stages = PlayToTheGate(walker);
  ASSERT_TRUE(Cleared);
  EXPECT_EQ(AllStages(), stages);
  EXPECT_EQ(kEndingNormalLabel, TakeStoryRequest());
  EXPECT_EQ(0, Score());
  EXPECT_TRUE(Report().starts_with(Utf8("【Nevira.report】【クリア】 スコア0点／Ending／1282歩／"_sj))) << Report();
}

}  // namespace
