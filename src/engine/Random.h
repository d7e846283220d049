// The one program-wide random generator. Seeded from the clock at start; tests, the headless driver
// and replays seed it explicitly, so that whole games replay the same everywhere.
#pragma once

#include <cstdint>

#include "engine/Assert.h"
#include "engine/Pcg32.h"

// Seeds from the clock, and returns the seed, so that the game can be played again.
std::uint32_t RandomizeFromClock();
void SeedRandom(std::uint32_t seed);

// The generator itself; only RandomInt and SeedRandom use it. The frames of the title draw over a
// hundred thousand times, so the draw is inline.
extern TPcg32 ProgramRandom;

// A uniform draw from 0 to n - 1; n must be at least 1.
inline int RandomInt(int n) {
  DREL_ASSERT(n >= 1, "Random");
  return static_cast<int>(ProgramRandom.Below(static_cast<std::uint32_t>(n)));
}
