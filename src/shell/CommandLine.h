// The game's command line, parsed in one place. Without options the game behaves as it always has:
// a window at a comfortable scale, sound on, a seed from the clock, the working folder for
// everything.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

inline constexpr int kLargestScale = 8;
inline constexpr int kFastestReplay = 16;

struct TCommandLine {
  bool Help = false;
  bool Version = false;
  std::optional<bool> FullScreen;  // --fullscreen or --window; otherwise the saved setting
  std::optional<int> Scale;        // 1 .. kLargestScale
  bool Mute = false;
  std::optional<std::uint32_t> Seed;
  std::optional<std::string> DataFolder;  // holds dat/
  std::optional<std::string> HomeFolder;  // the save, the report, replays and screenshots
  std::optional<std::string> Record;      // this session's replay, instead of one in replays/
  std::optional<std::string> Replay;      // a recorded game to show instead of playing
  int Speed = 1;                          // how many times faster a replay is shown
};

// The words after the program's name. Nothing, with a one-line reason in error, when a word is not
// an option, an option lacks its value, or a value is out of range.
std::optional<TCommandLine> ParseCommandLine(std::span<const std::string> words, std::string& error);

// What --help prints.
std::string UsageText();
