// Random but valid input for the soak: mouse moves over the whole window and onto the cards,
// clicks, double clicks, right clicks, drags and drops, and waits of 0 to 200 ms, as a restless
// player might give them. Its own generator, so the game's random draws stay the game's.
#pragma once

#include <cstdint>
#include <random>

class TSoakInput {
 public:
  explicit TSoakInput(std::uint32_t seed) : random_(seed) {}

  // One event through the window's handlers; returns the milliseconds to wait after it (0 for
  // most events, so several can come within one tick).
  int Next();

 private:
  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  void MoveSomewhere();

  std::mt19937 random_;
  int x_ = -1;
  int y_ = -1;
  bool leftDown_ = false;
};
