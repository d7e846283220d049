/*
 * Turns the words after the program's name into a TCommandLine. Each word is first tried as a bare
 * flag, then looked up in a table of options that take the next word as their value. Each table
 * entry pairs a reader, which checks and stores the value, with the text its error shows. Two
 * rules across options then reject bad combinations.
 */
#include "shell/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>

namespace {

// A whole decimal number within limits, nothing else.
template <typename Number>
bool ReadNumber(const std::string& text, Number low, Number high, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  // Counts only when from_chars read every character: "3x", "", "+3", " 3" and numbers too big for
  // the type all fail before the bounds are checked.
  return failure == std::errc{} && stop == end && !text.empty() && value >= low && value <= high;
}

using TValueReader = std::function<bool(TCommandLine&, const std::string&)>;

// A folder or file name: any word but an empty one.
TValueReader Name(std::optional<std::string> TCommandLine::*field) {
  // Writes through a pointer to member, so one lambda shape serves all four name options.
  return [field](TCommandLine& line, const std::string& value) {
    if (value.empty()) return false;
    line.*field = value;
    return true;
  };
}

// Number is deduced from the bounds: int for --scale and --speed, unsigned for --seed, whose 0u
// and UINT32_MAX span the full 32-bit range.
template <typename Number, typename Field>
TValueReader WholeNumber(Field TCommandLine::*field, Number low, Number high) {
  return [field, low, high](TCommandLine& line, const std::string& value) {
    Number number{};
    if (!ReadNumber(value, low, high, number)) return false;
    line.*field = number;
    return true;
  };
}

struct TValueOption {
  const char* Wanted;  // what the value must be, for the error
  TValueReader Read;
};

const std::map<std::string, TValueOption>& ValueOptions() {
  // Built once, on first use; each Wanted text should state the same limits its reader is given.
  static const std::map<std::string, TValueOption> options = {
      {"--scale", {"a whole number from 1 to 8", WholeNumber(&TCommandLine::Scale, 1, kLargestScale)}},
      {"--seed", {"a whole number from 0 to 4294967295", WholeNumber(&TCommandLine::Seed, 0u, UINT32_MAX)}},
      {"--speed", {"a whole number from 1 to 16", WholeNumber(&TCommandLine::Speed, 1, kFastestReplay)}},
      {"--data", {"a folder", Name(&TCommandLine::DataFolder)}},
      {"--home", {"a folder", Name(&TCommandLine::HomeFolder)}},
      {"--record", {"a file", Name(&TCommandLine::Record)}},
      {"--replay", {"a file", Name(&TCommandLine::Replay)}},
  };
  return options;
}

// --fullscreen and --window write the same field, so whichever comes later on the line wins.
bool ReadFlag(TCommandLine& line, const std::string& word) {
  if (word == "--help" || word == "-h")
    line.Help = true;
  else if (word == "--version")
    line.Version = true;
  else if (word == "--mute")
    line.Mute = true;
  else if (word == "--fullscreen")
    line.FullScreen = true;
  else if (word == "--window")
    line.FullScreen = false;
  else
    return false;
  return true;
}

}  // namespace

std::optional<TCommandLine> ParseCommandLine(std::span<const std::string> words, std::string& error) {
  TCommandLine line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (ReadFlag(line, word)) continue;
    const auto option = ValueOptions().find(word);
    if (option == ValueOptions().end()) {
      error = "unknown option \"" + word + "\" (nevira --help lists them)";
      return std::nullopt;
    }
    // The next word is taken as the value whatever it looks like: "--data --mute" makes "--mute"
    // the data folder.
    if (i + 1 == words.size() || !option->second.Read(line, words[i + 1])) {
      error = word + " needs " + option->second.Wanted;
      return std::nullopt;
    }
    ++i;
  }
  // Speed is 1 unless --speed was given a larger value, so "--speed 1" without --replay passes.
  if (line.Speed != 1 && !line.Replay) {
    error = "--speed goes with --replay";
    return std::nullopt;
  }
  // An option given twice keeps its last value; Seed and Record count here only when they are
  // present.
  if (line.Replay && (line.Seed || line.Record)) {
    error = "a replay brings its own seed and is not recorded again";
    return std::nullopt;
  }
  return line;
}

std::string UsageText() {
  return "usage: nevira [OPTION]...\n"
         "A quiet card adventure: walk the road of 1282 steps, open the doors, read the story.\n"
         "\n"
         "  --fullscreen       start in full screen (F11 or Alt+Enter switches)\n"
         "  --window           start in a window\n"
         "  --scale N          show the 600 x 450 board N times as large, 1 to 8\n"
         "  --mute             no sound (M switches)\n"
         "  --seed N           the random seed, to play a game again\n"
         "  --data DIR         the folder that holds dat/ (the pictures, sounds and story)\n"
         "  --home DIR         where save.dat, the report, replays/ and screenshots/ go\n"
         "  --record FILE      record this session to FILE instead of replays/\n"
         "  --replay FILE      show a recorded game in the window\n"
         "  --speed N          show the replay N times as fast, 1 to 16\n"
         "  --version          the game's version\n"
         "  --help             this text\n"
         "\n"
         "F12 writes a picture of the board into screenshots/. Full screen, scale and sound are\n"
         "kept in $XDG_CONFIG_HOME/nevira/settings.ini; options on the command line win.\n";
}
