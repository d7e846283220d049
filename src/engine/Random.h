// The one program-wide random generator. Seeded from the clock at start; tests and the headless
// driver seed it explicitly so that whole games replay the same.
#pragma once

#include <cstdint>

void RandomizeFromClock();
void SeedRandom(std::uint32_t seed);

// A uniform draw from 0 to n - 1; n must be at least 1.
int RandomInt(int n);
