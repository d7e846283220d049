// The line the lookahead chose: at each point where it chose, the step and how its own choices were
// made there, or, where it left the title or a story, how many ticks it lingered first. Played again
// from the same start, it gives the same game, click for click.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct TLineChoice {
  std::int32_t Step = 0;
  std::uint64_t Seed = 0;
  double Rate = 0.0;
  std::int32_t Linger = -1;  // ticks, at the title or a story's end; -1 at a point on the board
};

using TLinePlan = std::vector<TLineChoice>;

// What a line was chosen under, which playing it again must share: the game's seed, the steps each
// choice on the board spans, whether the stories were lingered over, the strategy's name, the cards
// it wanted ("-" for none) and the deaths played on from the save.
struct TLineTerms {
  std::uint32_t Seed = 0;
  std::int32_t Commit = 0;
  bool Lingers = false;
  std::string Strategy;
  std::string Wanted = "-";
  int Retries = 0;
};

// The line as text: a header line with its terms, then one choice a line, "step seed rate linger",
// the rate written exactly. A header without retries, as lines were kept before them, has none.
// Found once, a line can be played again, to either ending.
void WriteLinePlan(std::ostream& out, const TLineTerms& terms, const TLinePlan& line);
// Reads such a text; nothing, and why in error, when it is not one.
std::optional<TLinePlan> ReadLinePlan(std::istream& in, TLineTerms& terms, std::string& error);

// Runs find in a child process, where it may fork as it likes, and gives back the line it returned;
// nothing when the child ended without one.
std::optional<TLinePlan> FindLineApart(const std::function<TLinePlan()>& find);
