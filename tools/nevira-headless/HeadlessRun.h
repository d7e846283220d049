// The headless driver's two ways to run the game, for its command line and for the benchmarks: an
// input script in the working folder as the game folder, or a recorded game in a scratch folder.
// Both return the driver's exit status: 0; 1 when the game cannot start; 2 for a bad script line or
// replay file; 3 when a replay drifts from its checkpoints.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

// Runs the game on the script until it ends, the clock starting at clock; records it into record, if
// given; with uses, ends by telling how the game stands and what the player did with each card.
int PlayScript(std::istream& in, std::optional<std::uint32_t> seed, std::int32_t clock,
               const std::optional<std::string>& record, bool uses, std::ostream& out, std::ostream& err);
// Plays the recorded game at path again beside the working folder's dat/, checking every checkpoint.
int PlayReplay(const std::string& path, const std::optional<std::string>& record, bool uses, std::ostream& out,
               std::ostream& err);
