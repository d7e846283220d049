// The generator's own random numbers: a fixed algorithm with an explicit seed, so every run of the
// tool makes the same bytes on every machine (std's distributions may differ between libraries).
#pragma once

#include <cstdint>

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  // SplitMix64: small, fast and well mixed.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

  // Uniform in [low, high).
  double Range(double low, double high) { return low + (high - low) * Unit(); }

  // Uniform in [-1, 1).
  double Signed() { return Range(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};
