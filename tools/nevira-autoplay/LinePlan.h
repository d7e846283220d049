// The line the lookahead chose: at each point where it chose, the step and how its own choices were
// made there. Played again from the same start, it gives the same game, click for click.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct TLineChoice {
  std::int32_t Step = 0;
  std::uint64_t Seed = 0;
  double Rate = 0.0;
};

using TLinePlan = std::vector<TLineChoice>;

// Runs find in a child process, where it may fork as it likes, and gives back the line it returned;
// nothing when the child ended without one.
std::optional<TLinePlan> FindLineApart(const std::function<TLinePlan()>& find);
