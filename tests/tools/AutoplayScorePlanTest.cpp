// The better ending's plan: which stones and gems the autoplay brings to the gate for 20 points, and
// when those points are out of reach for good.
#include <gtest/gtest.h>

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
  const char* Underfoot;  // a stone of this level lies on the player's step when not null: "0" .. "5"
  bool Reachable;
  std::vector<bool> Keep;  // by the order of Hand
  bool TakeUnderfoot;
};

void PrintTo(const TPlanCase& plan, std::ostream* out) { *out << plan.Name; }

class AutoplayScorePlanTest : public RulesTest, public ::testing::WithParamInterface<TPlanCase> {};

TEST_P(AutoplayScorePlanTest, PlansTheFewestStepsHeldToTwentyPoints) {
  const TPlanCase& test = GetParam();
  StandAt(test.Step);
  for (const THeld& held : test.Hand) GameState.Hand[&held - test.Hand.data()] = BuildCard(held.Name, held.Level, 0);
  if (test.Underfoot != nullptr) GameState.Current = BuildCard("石"_sj, std::stoi(test.Underfoot), 0);

  const TScorePlan plan = PlanScore(GameState);
  EXPECT_EQ(test.Reachable, BetterEndingReachable(GameState));
  EXPECT_EQ(test.Reachable, plan.Reachable);
  for (std::size_t i = 0; i < test.Keep.size(); ++i) EXPECT_EQ(test.Keep[i], plan.Keep[i]) << "hand slot " << i;
  EXPECT_EQ(test.TakeUnderfoot, plan.TakeUnderfoot);
}

// The doors' stones are of levels 0, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1 (doors 0 to 10, at steps 0, 50,
// 110, 182, 268, 371, 494, 641, 817, 1028, 1281); the stone of level 0 becomes a gem of 10.
INSTANTIATE_TEST_SUITE_P(
    Plans, AutoplayScorePlanTest,
    ::testing::Values(
        // Without the gem, four stones make 18 at most: the level-0 stone is the plan's first card.
        TPlanCase{"TakesTheGemToBeAtTheFirstDoor", 0, {{"Ｈ"_sj, 1}}, "0", true, {false}, true},
        // The first stages are where a slot counts most: the stones of doors 4, 5 and 6 rather than
        // the second door's, held from step 110.
        TPlanCase{"LeavesTheSecondDoorsStone", 110, {{"石"_sj, 0}}, "5", true, {true}, false},
        TPlanCase{"TakesTheFourthDoorsStone", 268, {{"石"_sj, 0}}, "4", true, {true}, true},
        TPlanCase{"LeftWithoutItTheEndingIsLost", 19, {{"攻"_sj, 1}, {"石"_sj, 5}}, nullptr, false, {false, false}, false},
        // At step 200 the gem and two stones of 5 in hand are kept rather than the stones of doors 4
        // and 10: the steps a stone in hand is kept weigh half.
        TPlanCase{"KeepsTheThreeThatMakeTwenty",
                  200,
                  {{"珠"_sj, 1}, {"石"_sj, 5}, {"石"_sj, 4}, {"石"_sj, 5}},
                  nullptr,
                  true,
                  {true, true, false, true},
                  false},
        // With 15 held, the last door's stone is held one step: better than keeping the stone of 4.
        TPlanCase{"AddsTheLastDoorsStone",
                  900,
                  {{"珠"_sj, 1}, {"石"_sj, 5}, {"石"_sj, 4}},
                  nullptr,
                  true,
                  {true, true, true},
                  false},
        TPlanCase{"NoPlasmaAfterTheLastJobStep", 1276, {{"石"_sj, 0}, {"石"_sj, 5}, {"石"_sj, 5}}, nullptr, false, {}, false}),
    [](const ::testing::TestParamInfo<TPlanCase>& test) { return std::string(test.param.Name); });

}  // namespace
