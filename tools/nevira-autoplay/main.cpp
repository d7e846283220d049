// nevira-autoplay [--seed N] [--record FILE] [--strategy stones|plain|curious] [--quit-after-save]
//                 [--retries N] [--resume] [--uses] [--trace]
// plays the real game on the headless backend, in the current folder as its game folder, from the
// title as a player does: only mouse moves, presses, releases, double clicks and drags, one click
// acting per tick of the virtual clock. It prints one line: the seed, how the game ended, the score,
// the doors opened and the events given; with --uses also the table of what it did with each card,
// and with --trace every action on standard error.
// Exit status: 0 when the game was played out; 1 when the game cannot start; 2 for a bad command
// line or a save already in the folder without --resume; 3 when the strategy stopped making progress.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "AutoPlayer.h"
#include "PlayTally.h"
#include "engine/DrelTimer.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "platform/Clock.h"
#include "platform/RecordingAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "shell/ReplayHeader.h"
#include "shell/ReplayRecorder.h"
#include "shell/UnitForm.h"

namespace {

struct TOptions {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> record;
  TAutoplayOptions play;
  bool resume = false;
  bool uses = false;
};

int Usage() {
  std::cerr << "usage: nevira-autoplay [--seed N] [--record FILE] [--strategy stones|plain|curious] [--quit-after-save]\n"
               "                       [--retries N] [--resume] [--uses] [--trace]\n";
  return 2;
}

std::optional<unsigned long> Number(const char* text) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (*text == '\0' || *end != '\0') return std::nullopt;
  return value;
}

std::optional<TOptions> ParseOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    if (word == "--seed" && hasValue) {
      const auto value = Number(argv[++i]);
      if (!value) return std::nullopt;
      options.seed = static_cast<std::uint32_t>(*value);
    } else if (word == "--retries" && hasValue) {
      const auto value = Number(argv[++i]);
      if (!value || *value > 1000) return std::nullopt;
      options.play.Retries = static_cast<int>(*value);
    } else if (word == "--record" && hasValue) {
      options.record = argv[++i];
    } else if (word == "--strategy" && hasValue) {
      const std::string name = argv[++i];
      if (name != "stones" && name != "plain" && name != "curious") return std::nullopt;
      options.play.Strategy.AimForScore = name != "plain";
      options.play.Strategy.Curious = name == "curious";
    } else if (word == "--quit-after-save") {
      options.play.QuitAfterSave = true;
    } else if (word == "--resume") {
      options.resume = true;
    } else if (word == "--trace") {
      options.play.Trace = &std::cerr;
    } else if (word == "--uses") {
      options.uses = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

const char* OutcomeName(TOutcome outcome) {
  switch (outcome) {
    case TOutcome::BetterEnding:
      return "better-ending";
    case TOutcome::OtherEnding:
      return "other-ending";
    case TOutcome::Died:
      return "dead";
    case TOutcome::Saved:
      return "saved";
    case TOutcome::Stuck:
      return "stuck";
    case TOutcome::Playing:
      break;
  }
  return "unfinished";
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TOptions> options = ParseOptions(argc, argv);
  if (!options) return Usage();
  if (!options->resume && std::filesystem::exists("save.dat")) {
    std::cerr << "nevira-autoplay: there is a save.dat here; --resume plays on from it\n";
    return 2;
  }
  ResetHeadlessClock();
  InstallRecordingAudio();
  TFormMain form;
  std::string error;
  if (!form.Create(options->seed, error)) {
    std::cerr << "nevira-autoplay: " << error << '\n';
    return 1;
  }
  if (options->record && !StartRecording(*options->record, HeaderForThisGame(form.Seed(), form.TickStart()), error)) {
    std::cerr << "nevira-autoplay: " << error << '\n';
    return 2;
  }
  TPlayTally tally;
  TAutoPlayer player(options->play, tally);
  SetHeadlessPump([&player] { player.Pump(); });
  TDrelTimer::Run();
  StopRecording();
  SetHeadlessPump(nullptr);

  std::cout << "seed=" << form.Seed() << " ending=" << OutcomeName(player.Outcome()) << " score=" << Score()
            << " doors=" << tally.Count(TCardUse::Opened) << " step=" << GameState.Step << " hp=" << GameState.Player.HP
            << " deaths=" << player.Deaths() << " saves=" << player.Saves() << " actions=" << player.Actions()
            << " events=" << player.Events() << " time=" << NowMs() << '\n';
  if (options->uses) WriteCardUses(std::cout, tally.Counts());
  return player.Outcome() == TOutcome::Stuck ? 3 : 0;
}
