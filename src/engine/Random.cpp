#include "engine/Random.h"

#include <time.h>

namespace {

// Every seed uses one stream; with it, seed 42 gives the reference implementation's own example.
constexpr std::uint64_t kStream = 54;

}  // namespace

TPcg32 ProgramRandom{5489u, kStream};

// <chrono> cannot be used here: under C++20 it holds a "µ" that Shift-JIS lacks.
std::uint32_t RandomizeFromClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::uint32_t seed = static_cast<std::uint32_t>(now.tv_sec) ^ static_cast<std::uint32_t>(now.tv_nsec);
  SeedRandom(seed);
  return seed;
}

void SeedRandom(std::uint32_t seed) { ProgramRandom = TPcg32{seed, kStream}; }
