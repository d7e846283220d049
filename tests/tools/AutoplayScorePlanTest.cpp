// The better ending's plan: which stones and gems the autoplay brings to the gate for 20 points, and
// when those points are out of reach for good.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScorePlan.h"
#include "support/RulesFixture.h"

namespace {

struct THeld {
  std::string_view Name;
  int Level;
};

struct TPlanCase {
  const char* Name;
  std::int32_t Step;
  std::vector<THeld> Hand;
  std::optional<THeld> Underfoot;  // the card on the player's step
  bool Reachable;
  std::vector<bool> Keep;  // by the order of Hand
  bool TakeUnderfoot = false;
  int Upgrades = 0;
  bool BuyUnderfoot = false;
  bool UseHeldHeart = false;
  std::int32_t NextBoughtStep = -1;
};

void PrintTo(const TPlanCase& plan, std::ostream* out) { *out << plan.Name; }

class AutoplayScorePlanTest : public RulesTest, public ::testing::WithParamInterface<TPlanCase> {};

TEST_P(AutoplayScorePlanTest, PlansTheFewestStepsHeldToTwentyPoints) {
  const TPlanCase& test = GetParam();
  StandAt(test.Step);
  for (const THeld& held : test.Hand) GameState.Hand[&held - test.Hand.data()] = BuildCard(held.Name, held.Level, 0);
  if (test.Underfoot) GameState.Current = BuildCard(test.Underfoot->Name, test.Underfoot->Level, 0);

  const TScorePlan plan = PlanScore(GameState);
  EXPECT_EQ(test.Reachable, plan.Reachable);
  for (std::size_t i = 0; i < test.Keep.size(); ++i) EXPECT_EQ(test.Keep[i], plan.Keep[i]) << "hand slot " << i;
  EXPECT_EQ(test.TakeUnderfoot, plan.TakeUnderfoot);
  EXPECT_EQ(test.Upgrades, plan.Upgrades);
  EXPECT_EQ(test.BuyUnderfoot, plan.BuyUnderfoot);
  EXPECT_EQ(test.UseHeldHeart, plan.UseHeldHeart);
  EXPECT_EQ(test.NextBoughtStep, plan.NextBoughtStep);
}

// The doors' stones are of levels 0, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1 (doors 0 to 10, at steps 0, 50,
// 110, 182, 268, 371, 494, 641, 817, 1028, 1281); the stone of level 0 becomes a gem of 10. Every job
// step of the fourth and sixth stages gives lightning (one unit of plasma), and of the tenth a heart of
// level 2 (two units); those are steps 1035, 1075, 1095, 1135 and 1275.
INSTANTIATE_TEST_SUITE_P(
    Plans, AutoplayScorePlanTest,
    ::testing::Values(
        // Four stones make 18 at most, but plasma raises them: the heart still to come makes 20.
        TPlanCase{"CountsThePlasmaToCome", 1100, {{"石"_sj, 5}, {"石"_sj, 4}, {"攻"_sj, 1}, {"石"_sj, 5}, {"石"_sj, 4}},
                  std::nullopt, true, {true, true, false, true, true}, false, 2, false, false, 1135},
        // Only the last heart is left, and both its uses are needed.
        TPlanCase{"CountsBothUsesOfAHeart", 1140, {{"石"_sj, 5}, {"石"_sj, 4}, {"石"_sj, 5}, {"石"_sj, 4}}, std::nullopt,
                  true, {true, true, true, true}, false, 2, false, false, 1275},
        // The ninth stage's job steps draw a sword, two-use lightning or a heart: one unit each on
        // average, bought in the order of the road before the tenth stage's hearts.
        TPlanCase{"CountsTheNinthStagesDrawsOnAverage", 820, {{"石"_sj, 5}, {"石"_sj, 5}, {"石"_sj, 2}}, std::nullopt,
                  true, {true, true, true}, false, 7, false, false, 835},
        // From the seventh door on, the doors give 2, 2, 1 and 1, and the ninth stage's draws and the
        // tenth's hearts raise them by 14: just enough, with no stone held before.
        TPlanCase{"ReachesFromTheSeventhDoor", 500, {{"攻"_sj, 1}}, std::nullopt, true, {false}, false, 14, false, false,
                  835},
        TPlanCase{"TooLateWithoutStones", 642, {{"攻"_sj, 1}}, std::nullopt, false, {false}},
        // voz raises no card past level 9, and the last door's stone comes after the last heart.
        TPlanCase{"NoLevelPastNine", 1100, {{"石"_sj, 9}, {"石"_sj, 9}}, std::nullopt, false, {}},
        TPlanCase{"NoPlasmaAfterTheLastJobStep", 1276, {{"石"_sj, 0}, {"石"_sj, 5}, {"石"_sj, 5}}, std::nullopt, false, {}},
        // The first unit makes the gem.
        TPlanCase{"MakesTheGemFirst", 1100, {{"石"_sj, 5}, {"石"_sj, 5}, {"石"_sj, 0}}, std::nullopt, true,
                  {true, true, true}, false, 1, false, false, 1135},
        // Plasma in hand costs nothing; a heart is given up only without it.
        TPlanCase{"UsesThePlasmaHeld", 1282, {{"石"_sj, 9}, {"心"_sj, 1}, {"石"_sj, 9}, {"電"_sj, 1}, {"石"_sj, 1}},
                  THeld{"門"_sj, 1}, true, {true, false, true, false, true}, false, 1},
        TPlanCase{"GivesUpTheHeart", 1282, {{"石"_sj, 9}, {"心"_sj, 1}, {"石"_sj, 9}, {"石"_sj, 1}}, THeld{"門"_sj, 1},
                  true, {true, false, true, true}, false, 1, false, true},
        // The heart on the tenth stage's job step is the unit that makes the gem.
        TPlanCase{"BuysThePlasmaUnderfoot", 1135, {{"石"_sj, 9}, {"石"_sj, 0}}, THeld{"心"_sj, 2}, true, {true, true},
                  false, 1, true}),
    [](const ::testing::TestParamInfo<TPlanCase>& test) { return std::string(test.param.Name); });

}  // namespace
