// The head of a replay file: comment lines, so that the headless driver can also read the file as a
// plain input script, that say how to start the same game again.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

inline constexpr int kReplayFormat = 1;

struct TReplayHeader {
  int Format = kReplayFormat;
  std::string Version;      // the game's version that recorded it
  std::uint32_t Seed = 0;   // the random generator's seed
  std::int32_t Clock = 0;   // the frame clock's time when the game's tick began
  std::string Story;        // the digest of the story file, or "none" without one
  std::optional<std::string> Save;  // the bytes of the save the game could resume, if one was there
};

// The header's lines, each ending in a line break.
std::string ReplayHeaderText(const TReplayHeader& header);
// Reads the header from the top of a replay; nothing, with what is wrong in error, when the file is
// not a replay of this format. The stream is left after the header.
std::optional<TReplayHeader> ReadReplayHeader(std::istream& in, std::string& error);

// The story file's digest as a replay names it.
std::string StoryDigest();
// The header for the game starting now in the working folder: this version, the story there, and
// the save there, if any.
TReplayHeader HeaderForThisGame(std::uint32_t seed, std::int32_t clock);
