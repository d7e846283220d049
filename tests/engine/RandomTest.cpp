#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"

TEST(Random, SeededDrawsRepeatAndStayInRange) {
  auto draws = [](std::uint32_t seed) {
    SeedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < 1000; ++i) values.push_back(RandomInt(7));
    return values;
  };
  const std::vector<int> first = draws(42);
  EXPECT_EQ(draws(42), first);
  EXPECT_NE(draws(43), first);
  std::vector<int> seen(7, 0);
  for (int v : first) {
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    ++seen[static_cast<std::size_t>(v)];
  }
  for (int count : seen) EXPECT_GT(count, 100);  // each of 7 values turns up about 143 times in 1000
}

TEST(RandomDeathTest, DrawFromNothingIsAProgrammingError) { EXPECT_DEATH(RandomInt(0), "Assertion failure"); }
