/*
 * Pins the stage table: lengths, running ends, the stage of a step at each boundary, and names,
 * including values below 0 and past the gate.
 */
#include <gtest/gtest.h>

#include "game/Stages.h"

namespace {

TEST(StagesTest, LengthsGrowByAFifthFromFifty) {
  // From 50 each length is the last times 1.2 rounded down (72 * 1.2 = 86.4 gives 86); the
  // prologue has 8 steps, stages 11 and 12 one each.
  const int expected[] = {8, 50, 60, 72, 86, 103, 123, 147, 176, 211, 253, 1, 1};
  for (int n = 0; n <= 12; ++n) EXPECT_EQ(expected[n], StageLength(n)) << n;
  // A negative stage gets the prologue's length.
  EXPECT_EQ(8, StageLength(-3));
}

TEST(StagesTest, EndsAreRunningSumsWithoutThePrologue) {
  // The prologue is left out of the sums: StageEnd(1) is 50 and StageEnd(2) is 50 + 60 = 110.
  const int expected[] = {0, 50, 110, 182, 268, 371, 494, 641, 817, 1028, 1281, 1282, 1283};
  for (int n = 0; n <= 12; ++n) EXPECT_EQ(expected[n], StageEnd(n)) << n;
  EXPECT_EQ(0, StageEnd(-1));
}

TEST(StagesTest, StageOfAStepAtEachBoundary) {
  const struct {
    int Step, Stage;
  } cases[] = {{-8, 0},  {-7, 0},  {0, 0},   {1, 1},   {50, 1},   {51, 2},    {110, 2},   {111, 3},
               {182, 3}, {183, 4}, {268, 4}, {269, 5}, {371, 5},  {372, 6},   {494, 6},   {495, 7},
               {641, 7}, {642, 8}, {817, 8}, {818, 9}, {1028, 9}, {1029, 10}, {1281, 10}, {1282, 11}};
  // Each end step belongs to its stage and the next step to the following one.
  for (const auto& c : cases) EXPECT_EQ(c.Stage, StageOf(c.Step)) << "step " << c.Step;
}

TEST(StagesTest, Names) {
  EXPECT_EQ("Stage0", StageName(0));
  EXPECT_EQ("Stage1", StageName(1));
  EXPECT_EQ("Stage9", StageName(9));
  EXPECT_EQ("StageFinal", StageName(10));
  EXPECT_EQ("Ending", StageName(11));
  EXPECT_EQ("Ending", StageName(12));
}

}  // namespace
