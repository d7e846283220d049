// nevira-headless [--seed N] [--record FILE] [--uses] [SCRIPT]: the real game without a window, driven
// by an input script (from the file, or standard input) on a virtual clock, in the current folder as
// its game folder. nevira-headless --replay FILE [--uses] plays a recorded game again in a scratch
// folder beside this game folder's dat/ and checks every checkpoint. With --uses it tells at the end
// how the game stands and what the player did with each card.
// Exit status: 0; 1 when the game cannot start; 2 for a bad command line, script line or replay
// file; 3 when a replay drifts from its checkpoints.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "HeadlessRun.h"

namespace {

struct TOptions {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> record;
  std::optional<std::string> replay;
  std::optional<std::string> script;
  bool uses = false;
};

int Usage() {
  std::cerr << "usage: nevira-headless [--seed N] [--record FILE] [--uses] [SCRIPT]\n"
               "       nevira-headless --replay FILE [--uses]\n";
  return 2;
}

std::optional<TOptions> ParseOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    if (word == "--seed" && hasValue) {
      char* end = nullptr;
      const unsigned long value = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0') return std::nullopt;
      options.seed = static_cast<std::uint32_t>(value);
    } else if (word == "--record" && hasValue) {
      options.record = argv[++i];
    } else if (word == "--replay" && hasValue) {
      options.replay = argv[++i];
    } else if (word == "--uses") {
      options.uses = true;
    } else if (!word.starts_with("--") && !options.script) {
      options.script = word;
    } else {
      return std::nullopt;
    }
  }
  if (options.replay && (options.seed || options.record || options.script)) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TOptions> options = ParseOptions(argc, argv);
  if (!options) return Usage();
  if (options->replay) return PlayReplay(*options->replay, std::nullopt, options->uses, std::cout, std::cerr);
  std::ifstream file;
  if (options->script) {
    file.open(*options->script);
    if (!file) {
      std::cerr << "nevira-headless: cannot read " << *options->script << '\n';
      return 2;
    }
  }
  return PlayScript(options->script ? static_cast<std::istream&>(file) : std::cin, options->seed, 0, options->record,
                    options->uses, std::cout, std::cerr);
}
