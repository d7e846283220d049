// The game's random generator: PCG32 (O'Neill, "PCG: A Family of Simple Fast Space-Efficient
// Statistically Good Algorithms for Random Number Generation", 2014), the XSH RR output of a 64-bit
// linear congruential state, and a bounded draw by Lemire's multiply-and-reject method ("Fast Random
// Integer Generation in an Interval", 2019). Both are fixed arithmetic on fixed-width integers, so a
// seed gives the same draws on every compiler, standard library and machine.
#pragma once

#include <cstdint>

class TPcg32 {
 public:
  // The reference seeding: the stream selects the increment, then the seed is mixed into the state.
  constexpr TPcg32(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1u) | 1u) {
    Next();
    state_ += seed;
    Next();
  }

  constexpr std::uint32_t Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }

  // Where the sequence stands, for the replays' state digests.
  constexpr std::uint64_t Position() const { return state_; }

  // Uniform in 0 .. bound - 1 without bias; bound is at least 1. The high half of draw * bound is
  // the result; the few low halves that would favour some results are drawn again.
  constexpr std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{Next()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        product = std::uint64_t{Next()} * bound;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32u);
  }

 private:
  static constexpr std::uint64_t kMultiplier = 6364136223846793005u;
  std::uint64_t state_ = 0;
  std::uint64_t increment_;
};
