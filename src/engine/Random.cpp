#include "engine/Random.h"

#include <time.h>

#include <random>

#include "engine/Assert.h"

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{5489u};
  return generator;
}
}  // namespace

// <chrono> cannot be used here: under C++20 it holds a "µ" that Shift-JIS lacks.
void RandomizeFromClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  SeedRandom(static_cast<std::uint32_t>(now.tv_sec) ^ static_cast<std::uint32_t>(now.tv_nsec));
}

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

int RandomInt(int n) {
  DREL_ASSERT(n >= 1, "Random");
  return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}
