#include "engine/Random.h"

#include <chrono>

namespace {

// Every seed uses one stream; with it, seed 42 gives the reference implementation's own example.
constexpr std::uint64_t kStream = 54;

}  // namespace

TPcg32 ProgramRandom{5489u, kStream};

std::uint32_t RandomizeFromClock() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto nanoseconds = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
  const auto seed = static_cast<std::uint32_t>(nanoseconds ^ (nanoseconds >> 32u));
  SeedRandom(seed);
  return seed;
}

void SeedRandom(std::uint32_t seed) { ProgramRandom = TPcg32{seed, kStream}; }
