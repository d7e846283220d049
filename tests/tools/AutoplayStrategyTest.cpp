// The autoplay's strategy where weighing wrong ends the game: a pit or acid that would take the last
// HP is paid away with the coins at hand, and one that only hurts is not worth two coins. And at the
// gate, the player bound for the other ending gives voz stones only while the score would reach the
// better one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "Explorer.h"
#include "Forecast.h"
#include "ScorePlan.h"
#include "Strategy.h"
#include "game/BoardActions.h"
#include "support/RulesFixture.h"

namespace {

// The action turns a coin card of the hand into active money.
bool UsesACoin(const TAction& action) {
  return action.Kind == TAction::TKind::Use && GameState.Hand[action.Hand].Name.view() == "銭"_sj;
}

struct TBlowCase {
  const char* Name;
  const char* Trap;  // the situation the player stands on
  int Level;
  std::int32_t HP;
  bool Pays;  // the first action turns a coin into active money
};

void PrintTo(const TBlowCase& blow, std::ostream* out) { *out << blow.Name; }

class AutoplayStrategyTest : public RulesTest, public ::testing::WithParamInterface<TBlowCase> {};

TEST_P(AutoplayStrategyTest, PaysAwayOnlyTheBlowThatWouldEndTheGame) {
  const TBlowCase& blow = GetParam();
  // Stage 8: acid lies on the road and no potion is found. HP 20 at most, defence 8, and two coins.
  StandAt(700);
  AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
  AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
  for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("活"_sj, 5, GameState.RoadEnd));
  for (int i = 0; i < 4; ++i) AddToHand(GameState.Hand, BuildCard("流"_sj, 2, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = blow.HP;
  GameState.Current = BuildCard(blow.Trap, blow.Level, GameState.RoadEnd);

  TStrategy strategy(TStrategyOptions{});
  const TAction action = strategy.Decide(TBattleClock{});
  const bool paysWithACoin = UsesACoin(action);
  EXPECT_EQ(blow.Pays, paysWithACoin) << "action " << static_cast<int>(action.Kind) << " on hand card " << action.Hand;
  if (!blow.Pays) {
    EXPECT_EQ(TAction::TKind::Advance, action.Kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Blows, AutoplayStrategyTest,
                         ::testing::Values(TBlowCase{"AcidAtOneHP", "酸"_sj, 1, 1, true},
                                           TBlowCase{"AcidAtTwoHP", "酸"_sj, 1, 2, false},
                                           TBlowCase{"PitThatKills", "穴"_sj, 13, 5, true},
                                           TBlowCase{"PitThatHurts", "穴"_sj, 13, 12, false}),
                         [](const ::testing::TestParamInfo<TBlowCase>& test) { return std::string(test.param.Name); });

struct TGateCase {
  const char* Name;
  bool OtherEnding;
  std::int32_t Gems;  // gems held, 10 points each
  bool GivesAStone;   // else the gate is taken
};

void PrintTo(const TGateCase& gate, std::ostream* out) { *out << gate.Name; }

class AutoplayGateTest : public RulesTest, public ::testing::WithParamInterface<TGateCase> {};

TEST_P(AutoplayGateTest, GivesStonesAwayOnlyForTheOtherEnding) {
  const TGateCase& gate = GetParam();
  StandAt(1282);
  GameState.Current = BuildCard("門"_sj, 1, GameState.RoadEnd);
  AddToHand(GameState.Hand, BuildCard("石"_sj, 5, GameState.RoadEnd));
  AddToHand(GameState.Hand, BuildCard("石"_sj, 5, GameState.RoadEnd));
  for (int i = 0; i < gate.Gems; ++i) AddToHand(GameState.Hand, BuildCard("珠"_sj, 1, GameState.RoadEnd));
  AddToHand(GameState.Hand, BuildCard("活"_sj, 8, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = GameState.Player.Base.HPMax;

  TStrategyOptions options;
  options.OtherEnding = gate.OtherEnding;
  TStrategy strategy(options);
  const TAction action = strategy.Decide(TBattleClock{});
  if (gate.GivesAStone) {
    ASSERT_EQ(TAction::TKind::Bin, action.Kind);
    const std::string_view given = GameState.Hand[action.Hand].Name.view();
    EXPECT_TRUE(given == "石"_sj || given == "珠"_sj);
  } else {
    EXPECT_EQ(TAction::TKind::TakeCurrent, action.Kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Gate, AutoplayGateTest,
                         ::testing::Values(TGateCase{"BetterEndingKeepsItsScore", false, 1, false},
                                           TGateCase{"OtherEndingAtTwenty", true, 1, true},
                                           TGateCase{"OtherEndingBelowTwenty", true, 0, false}),
                         [](const ::testing::TestParamInfo<TGateCase>& test) { return std::string(test.param.Name); });

// At the gate with 19 points, the player aiming for the better ending gives up its heart for the
// plasma and has voz raise the stone of 1; the plain player takes the gate.
TEST_F(RulesTest, AutoplayGivesUpAHeartForThePointItLacks) {
  for (const bool aims : {false, true}) {
    GameState = TGameState{};
    StandAt(1282);
    GameState.Current = BuildCard("門"_sj, 1, GameState.RoadEnd);
    for (const int level : {9, 9, 1}) AddToHand(GameState.Hand, BuildCard("石"_sj, level, GameState.RoadEnd));
    AddToHand(GameState.Hand, BuildCard("心"_sj, 1, GameState.RoadEnd));
    AddToHand(GameState.Hand, BuildCard("活"_sj, 8, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = GameState.Player.Base.HPMax;

    TStrategyOptions options;
    options.AimForScore = aims;
    TStrategy strategy(options);
    const TAction action = strategy.Decide(TBattleClock{});
    if (!aims) {
      EXPECT_EQ(TAction::TKind::TakeCurrent, action.Kind);
      continue;
    }
    ASSERT_EQ(TAction::TKind::Use, action.Kind);
    EXPECT_EQ("心"_sj, GameState.Hand[action.Hand].Name.view());
    strategy.Done(action);
    UseHandCard(GameState.Hand[action.Hand]);
    const TAction raise = strategy.Decide(TBattleClock{});
    ASSERT_EQ(TAction::TKind::Bin, raise.Kind);
    EXPECT_EQ("[石]"_sj, GameState.Hand[raise.Hand].Caption.view());
  }
}

// The first door's stone of level 0 is left on the road when the plan does without it: taken into a
// hand with room, the plan would keep it from then on, a slot held through the weakest stages.
TEST_F(RulesTest, AutoplayLeavesAStoneThePlanDoesWithout) {
  StandAt(0);
  GameState.Current = BuildCard("石"_sj, 0, GameState.RoadEnd);
  ASSERT_FALSE(PlanScore(GameState).TakeUnderfoot);

  TStrategy strategy(TStrategyOptions{});
  EXPECT_EQ(TAction::TKind::Advance, strategy.Decide(TBattleClock{}).Kind);
}

// A card wanted is made room for and taken where the strategy would walk past it: insight, with no
// merchant or librarian to make a mathematician of, is worth nothing to it otherwise.
TEST_F(RulesTest, AutoplayTakesACardItWantsAndOnlyThen) {
  for (const bool wanted : {false, true}) {
    GameState = TGameState{};
    StandAt(700);
    for (int i = 0; i < 6; ++i) AddToHand(GameState.Hand, BuildCard("流"_sj, 2, GameState.RoadEnd));
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("活"_sj, 5, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = GameState.Player.Base.HPMax;
    GameState.Player.Boost.Money = 1;
    GameState.Current = BuildCard("悟"_sj, 1, GameState.RoadEnd);

    TStrategyOptions options;
    if (wanted) options.Wanted.insert(std::string("悟"_sj));
    TStrategy strategy(options);
    const TAction action = strategy.Decide(TBattleClock{});
    const bool makesRoom = action.Kind == TAction::TKind::Bin && GameState.Hand[action.Hand].Name.view() != "悟"_sj;
    EXPECT_EQ(wanted, makesRoom) << (wanted ? "wanted" : "not wanted");
    if (!wanted) {
      EXPECT_EQ(TAction::TKind::Advance, action.Kind);
    }
  }
}

// Coins are gathered before the job steps of a stage whose job list holds a card wanted: at the
// eighth stage, where the ninja's job costs four, a coin buys a card before the job steps only
// when the ninja is not wanted.
TEST_F(RulesTest, AutoplayKeepsCoinsForAWantedJobToCome) {
  for (const bool wanted : {false, true}) {
    GameState = TGameState{};
    StandAt(650);
    // The hand of a game that got this far.
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("活"_sj, 6, GameState.RoadEnd));
    for (int i = 0; i < 3; ++i) AddToHand(GameState.Hand, BuildCard("流"_sj, 2, GameState.RoadEnd));
    AddToHand(GameState.Hand, BuildCard("攻"_sj, 3, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = GameState.Player.Base.HPMax;
    GameState.Current = BuildCard("活"_sj, 6, GameState.RoadEnd);

    TStrategyOptions options;
    if (wanted) options.Wanted.insert(std::string("忍"_sj));
    TStrategy strategy(options);
    const TAction action = strategy.Decide(TBattleClock{});
    const bool spendsACoin = UsesACoin(action);
    EXPECT_EQ(!wanted, spendsACoin) << (wanted ? "wanted" : "not wanted");
  }
}

// The coins for the door in sight are kept: a door walked past loses its chapter and its stone. Four
// steps before the seventh door, the only coin card (of two) would buy a card of one, and the door
// would be walked past; with another in hand, it may.
TEST_F(RulesTest, AutoplayKeepsTheCoinsForTheDoorInSight) {
  for (const int coins : {1, 2}) {
    GameState = TGameState{};
    StandAt(StageEnd(7) - 4);
    for (int i = 0; i < coins; ++i) AddToHand(GameState.Hand, BuildCard("銭"_sj, 2, GameState.RoadEnd));
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("活"_sj, 5, GameState.RoadEnd));
    for (int i = 0; i < 3; ++i) AddToHand(GameState.Hand, BuildCard("流"_sj, 2, GameState.RoadEnd));
    AddToHand(GameState.Hand, BuildCard("Ｈ"_sj, 9, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = GameState.Player.Base.HPMax;
    GameState.Current = BuildCard("流"_sj, 2, GameState.RoadEnd);

    TStrategy strategy(TStrategyOptions{});
    const TAction action = strategy.Decide(TBattleClock{});
    const bool spendsACoin = UsesACoin(action);
    EXPECT_EQ(coins == 2, spendsACoin) << coins << " coin cards of two";
  }
}

// On the eighth door's step, with a knight it cannot beat next and a leap in hand, the player opens
// the door before it leaps: a leap from the door's own step leaves the door unopened.
TEST_F(RulesTest, AutoplayOpensTheDoorUnderfootBeforeLeaping) {
  StandAt(StageEnd(8));
  GameState.Current = BuildCard("扉"_sj, 8, GameState.RoadEnd);
  GameState.Road[0] = BuildCard("騎"_sj, 5, GameState.RoadEnd);
  AddToHand(GameState.Hand, BuildCard("跳"_sj, 4, GameState.RoadEnd));
  AddToHand(GameState.Hand, BuildCard("銭"_sj, 2, GameState.RoadEnd));
  for (int i = 0; i < 3; ++i) AddToHand(GameState.Hand, BuildCard("流"_sj, 2, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = 1;

  TStrategy strategy(TStrategyOptions{});
  const TAction action = strategy.Decide(TBattleClock{});
  ASSERT_EQ(TAction::TKind::Use, action.Kind);
  EXPECT_EQ(std::string_view("銭"_sj), GameState.Hand[action.Hand].Name.view());
}

// A wanted job takes the place of the one held only when the coins at hand pay for it: the ninja
// costs four, and a fighter given up with two coins is lost for nothing. The merchant, kept for the
// coins its wins leave, gives way to it as well.
TEST_F(RulesTest, AutoplayGivesUpItsJobOnlyForOneItCanPay) {
  for (const char* job : {"格"_sj, "商"_sj})
    for (const int coins : {2, 4}) {
      GameState = TGameState{};
      StandAt(675);
      AddToHand(GameState.Hand, BuildCard(job, 1, GameState.RoadEnd));
      for (int i = 0; i < coins; ++i) AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
      AddToHand(GameState.Hand, BuildCard("活"_sj, 6, GameState.RoadEnd));
      RecalcPlayerBase();
      GameState.Player.HP = GameState.Player.Base.HPMax;
      GameState.Current = BuildCard("忍"_sj, 1, GameState.RoadEnd);

      TStrategyOptions options;
      options.Wanted.insert(std::string("忍"_sj));
      TStrategy strategy(options);
      const TAction action = strategy.Decide(TBattleClock{});
      const bool givesUpTheJob = action.Kind == TAction::TKind::Bin && GameState.Hand[action.Hand].Name.view() == job;
      EXPECT_EQ(coins >= 4, givesUpTheJob) << coins << " coins";
    }
}

// A merchant's wins leave two coins, not one: it takes the fighter's place on the second stage's job
// step when many coins are wanted later, for the ninja of the eighth stage or the plasma the better
// ending's plan buys, and not otherwise.
TEST_F(RulesTest, AutoplayTakesTheMerchantWhenCoinsAreWantedLater) {
  struct TCase {
    const char* Name;
    bool AimForScore;
    const char* Wanted;
    bool TakesTheMerchant;
  };
  for (const TCase& test : {TCase{"plain", false, nullptr, false}, TCase{"ninja wanted", false, "忍"_sj, true},
                            TCase{"better ending", true, nullptr, true}}) {
    GameState = TGameState{};
    StandAt(55);
    AddToHand(GameState.Hand, BuildCard("格"_sj, 1, GameState.RoadEnd));
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("Ｈ"_sj, 3, GameState.RoadEnd));
    AddToHand(GameState.Hand, BuildCard("攻"_sj, 1, GameState.RoadEnd));
    AddToHand(GameState.Hand, BuildCard("防"_sj, 1, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = GameState.Player.Base.HPMax;
    GameState.Current = BuildCard("商"_sj, 1, GameState.RoadEnd);

    TStrategyOptions options;
    options.AimForScore = test.AimForScore;
    if (test.Wanted != nullptr) options.Wanted.insert(test.Wanted);
    TStrategy strategy(options);
    const TAction action = strategy.Decide(TBattleClock{});
    const bool givesUpTheFighter =
        action.Kind == TAction::TKind::Bin && GameState.Hand[action.Hand].Name.view() == "格"_sj;
    EXPECT_EQ(test.TakesTheMerchant, givesUpTheFighter)
        << test.Name << " kind " << static_cast<int>(action.Kind) << " hand " << action.Hand;
  }
}

// The coins gathered for a wanted card to come are not spent on a blow that only hurts; on one that
// would end the game they are. In the eighth stage, where the ninja (four coins) may still come, acid
// (two coins) would halve HP 20, or take the last HP.
TEST_F(RulesTest, AutoplayKeepsCoinsForAWantedCardThroughABlowThatOnlyHurts) {
  struct TCase {
    std::int32_t HP;
    bool Wanted;
    bool Pays;
  };
  for (const TCase& test : {TCase{20, false, true}, TCase{20, true, false}, TCase{1, true, true}}) {
    GameState = TGameState{};
    StandAt(700);
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
    for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("活"_sj, 5, GameState.RoadEnd));
    for (int i = 0; i < 4; ++i) AddToHand(GameState.Hand, BuildCard("流"_sj, 2, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = test.HP;
    GameState.Current = BuildCard("酸"_sj, 1, GameState.RoadEnd);

    TStrategyOptions options;
    if (test.Wanted) options.Wanted.insert(std::string("忍"_sj));
    TStrategy strategy(options);
    const TAction action = strategy.Decide(TBattleClock{});
    const bool pays = UsesACoin(action);
    EXPECT_EQ(test.Pays, pays) << "HP " << test.HP << (test.Wanted ? ", ninja wanted" : "");
  }
}

// The lookahead's varied lines give voz other cards now and then, never what the game is played for:
// the stone the better ending's plan keeps, or the samurai's job while a sword for it is wanted.
struct TKeptCase {
  const char* Name;
  const char* Kept;  // the card held among attack and defense cards
  std::int32_t Level;
  const char* Wanted;  // a card wanted, or nullptr
};

void PrintTo(const TKeptCase& kept, std::ostream* out) { *out << kept.Name; }

class AutoplayVariedLinesTest : public RulesTest, public ::testing::WithParamInterface<TKeptCase> {};

TEST_P(AutoplayVariedLinesTest, NeverGiveAwayWhatTheGameIsPlayedFor) {
  const TKeptCase& kept = GetParam();
  StandAt(120);
  AddToHand(GameState.Hand, BuildCard(kept.Kept, kept.Level, GameState.RoadEnd));
  for (int i = 0; i < 7; ++i)
    AddToHand(GameState.Hand, BuildCard(i % 2 == 0 ? "攻"_sj : "防"_sj, 1, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = 5;
  TStrategyOptions options;
  if (kept.Wanted != nullptr) options.Wanted.insert(kept.Wanted);
  const TStrategy strategy(options);
  TExplorer explorer;
  int bins = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    explorer.Begin(seed, 1.0, 1000);
    const TAction action = explorer.Vary(TAction::Advance(), strategy);
    if (action.Kind != TAction::TKind::Bin) continue;
    ++bins;
    EXPECT_NE(std::string_view(kept.Kept), GameState.Hand[action.Hand].Name.view()) << "seed " << seed;
  }
  EXPECT_GT(bins, 0) << "the varied lines gave voz nothing at all";
}

INSTANTIATE_TEST_SUITE_P(Kept, AutoplayVariedLinesTest,
                         ::testing::Values(TKeptCase{"ThePlannedStone", "石"_sj, 0, nullptr},
                                           TKeptCase{"TheSamuraiForAWantedSword", "侍"_sj, 1, "菊"_sj},
                                           TKeptCase{"TheMerchantForTheCoinsOfAWantedJob", "商"_sj, 1, "忍"_sj}),
                         [](const ::testing::TestParamInfo<TKeptCase>& test) { return std::string(test.param.Name); });

// A varied line uses only what the board would carry out: held cards but the heart, swords and the
// jobs that only add values are refused, and a variation spent on one plays the strategy's line. A
// save is not varied in either: at HP 5 the strategy would not make one.
TEST_F(RulesTest, AutoplayVariedLinesUseOnlyWhatTheBoardCarriesOut) {
  StandAt(700);
  GameState.Current = TCard{};
  for (const auto& [name, level] : {std::pair{"流"_sj, 2},
                                    {"活"_sj, 6},
                                    {"格"_sj, 1},
                                    {"刀"_sj, 2},
                                    {"攻"_sj, 3},
                                    {"薬"_sj, 2},
                                    {"心"_sj, 1},
                                    {"記"_sj, 2}})
    AddToHand(GameState.Hand, BuildCard(name, level, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = 5;
  const TStrategy strategy(TStrategyOptions{});
  TExplorer explorer;
  std::set<std::string> used;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    explorer.Begin(seed, 1.0, 1000);
    const TAction action = explorer.Vary(TAction::Advance(), strategy);
    if (action.Kind == TAction::TKind::Use) used.insert(std::string(GameState.Hand[action.Hand].Name.view()));
  }
  EXPECT_EQ((std::set<std::string>{std::string("薬"_sj), std::string("心"_sj)}), used);
}

}  // namespace
