// The line the lookahead chose: at each point where it chose, the step and how its own choices were
// made there, or, where it left the title or a story, how many ticks it lingered first. Played again
// from the same start, it gives the same game, click for click.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct TLineChoice {
  std::int32_t Step = 0;
  std::uint64_t Seed = 0;
  double Rate = 0.0;
  std::int32_t Linger = -1;  // ticks, at the title or a story's end; -1 at a point on the board
};

using TLinePlan = std::vector<TLineChoice>;

// Runs find in a child process, where it may fork as it likes, and gives back the line it returned;
// nothing when the child ended without one.
std::optional<TLinePlan> FindLineApart(const std::function<TLinePlan()>& find);
