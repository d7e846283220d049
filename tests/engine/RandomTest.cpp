#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Pcg32.h"
#include "engine/Random.h"

namespace {

// The reference implementation's example output for seed 42 on stream 54.
TEST(Pcg32, KnownAnswerOfTheReferenceExample) {
  TPcg32 generator(42u, 54u);
  const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t value : expected) EXPECT_EQ(value, generator.Next());
}

// The game's own draws: the first ten of RandomInt for a few seeds and bounds. These pin the
// sequence every recorded game relies on; a change here changes every seeded game.
TEST(Random, KnownFirstDrawsForSeveralSeeds) {
  const struct {
    std::uint32_t Seed;
    int Bound;
    std::vector<int> Draws;
  } cases[] = {
      {42, 100, {63, 48, 72, 51, 74, 79, 74, 50, 89, 97}},
      {0, 7, {1, 5, 3, 6, 4, 5, 2, 1, 0, 2}},
      {20260101, 2, {1, 1, 1, 0, 1, 0, 1, 0, 0, 0}},
      {4294967295u, 1000000, {94588, 255646, 402398, 889099, 865528, 18361, 903427, 84414, 368915, 59637}},
  };
  for (const auto& c : cases) {
    SeedRandom(c.Seed);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(RandomInt(c.Bound));
    EXPECT_EQ(c.Draws, draws) << "seed " << c.Seed << ", bound " << c.Bound;
  }
}

// A bound just above half the range rejects almost half the raw draws: the result stays uniform.
TEST(Pcg32, BoundedDrawsAreUniformEvenWhereRejectionIsCommon) {
  TPcg32 generator(7u, 54u);
  constexpr std::uint32_t kBound = 0x80000001u;
  std::uint32_t below = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const std::uint32_t v = generator.Below(kBound);
    ASSERT_LT(v, kBound);
    if (v < kBound / 2) ++below;
  }
  // Half the results lie below the middle; a biased draw would favour the low half.
  EXPECT_NEAR(0.5, static_cast<double>(below) / kDraws, 0.02);
}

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

}  // namespace
