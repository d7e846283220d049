// Other lines of play than the strategy's: now and then, by a generator of the autoplay's own (never
// the game's), another action a player could make here takes the place of the planned one: leaving
// a card the strategy would take, fighting instead of leaping, a potion now rather than later, a
// card for voz. Seeded alike, it varies alike, so a line tried in a copy of the game is played again
// exactly.
#pragma once

#include <cstdint>
#include <random>

#include "Strategy.h"

class TExplorer {
 public:
  // From now until the step until, about rate of the actions are varied, as the seed has it; rate 0
  // plays the strategy. Past that step the strategy plays on alone, which shows what the line left.
  void Begin(std::uint64_t seed, double rate, std::int32_t until);
  TAction Vary(const TAction& planned, const TStrategy& strategy);

 private:
  std::mt19937_64 choices_;
  double rate_ = 0.0;
  std::int32_t until_ = 0;
};
