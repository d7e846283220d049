// nevira-autoplay [--seed N] [--record FILE] [--strategy stones|plain|curious|curious-plain]
//                 [--quit-after-save] [--retries N] [--resume] [--uses] [--trace] [--other-ending]
//                 [--want CARDS [--quit-when-wanted]] [--lookahead LINES ... [--save-line FILE]] [--line FILE]
// plays the real game on the headless backend, in the current folder as its game folder, from the
// title as a player does: only mouse moves, presses, releases, double clicks and drags, one click
// acting per tick of the virtual clock. It prints one line: the seed, how the game ended, the score,
// the doors opened and the events given; with --uses also the table of what it did with each card,
// and with --trace every action on standard error. --save-line keeps the line the lookahead found, and
// --line plays a line kept so, without looking ahead; --other-ending gives voz stones at the gate;
// --want names cards (in UTF-8, comma-separated) the player wants to have used once, and
// --quit-when-wanted ends the session once every one of them has been taken or used.
// Exit status: 0 when the game was played out; 1 when the game cannot start; 2 for a bad command
// line or a save already in the folder without --resume; 3 when the strategy stopped making progress.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "AutoPlayer.h"
#include "Fallbacks.h"
#include "ForkedTrials.h"
#include "LinePlan.h"
#include "PlayTally.h"
#include "engine/DrelTimer.h"
#include "engine/ShiftJis.h"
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
  std::optional<std::string> saveLine;  // where the line found is kept
  std::optional<std::string> line;      // the line kept, to play again
  std::string strategy = "stones";
  bool strategyGiven = false;
  std::string wanted = "-";  // as given, for the line kept
};

// Sets the cards wanted from "源,悟,心"; false when one of them is not a card's name.
bool WantCards(const std::string& list, TOptions& options) {
  options.wanted = list;
  options.play.Strategy.Wanted.clear();
  if (list == "-") return true;
  std::istringstream names(list);
  for (std::string name; std::getline(names, name, ',');) {
    const std::optional<std::string> sjis = Utf8ToCp932(name);
    if (!sjis || sjis->size() != 2) return false;
    options.play.Strategy.Wanted.insert(*sjis);
  }
  return true;
}

// Sets the strategy by its name; false for no strategy of that name.
bool UseStrategy(const std::string& name, TOptions& options) {
  if (name != "stones" && name != "plain" && name != "curious" && name != "curious-plain") return false;
  options.strategy = name;
  options.play.Strategy.AimForScore = name == "stones" || name == "curious";
  options.play.Strategy.Curious = name == "curious" || name == "curious-plain";
  return true;
}

int Usage() {
  std::cerr << "usage: nevira-autoplay [--seed N] [--record FILE] [--strategy stones|plain|curious|curious-plain]\n"
               "                       [--quit-after-save] [--retries N] [--resume] [--uses] [--trace] [--other-ending]\n"
               "                       [--want CARDS [--quit-when-wanted]] [--line FILE]\n"
               "                       [--lookahead LINES [--horizon STEPS] [--commit STEPS] [--rounds N] [--points N]\n"
               "                        [--safe STEPS] [--calls N] [--lingers N [--story-calls N] [--title-lingers N]]\n"
               "                        [--copies N] [--choices SEED] [--progress] [--save-line FILE]]\n";
  return 2;
}

std::optional<unsigned long> Number(const char* text) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (*text == '\0' || *end != '\0') return std::nullopt;
  return value;
}

// The lookahead's counts by their option, or nullptr.
int* SearchCount(TSearchOptions& search, const std::string& word) {
  if (word == "--lookahead") return &search.Lines;
  if (word == "--horizon") return &search.Horizon;
  if (word == "--commit") return &search.Commit;
  if (word == "--rounds") return &search.Rounds;
  if (word == "--points") return &search.PointsKept;
  if (word == "--calls") return &search.CallsBack;
  if (word == "--lingers") return &search.Lingers;
  if (word == "--title-lingers") return &search.TitleLingers;
  if (word == "--safe") return &search.Safe;
  if (word == "--copies") return &search.Copies;
  if (word == "--story-calls") return &search.StoryCalls;
  return nullptr;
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
    } else if (SearchCount(options.play.Search, word) != nullptr && hasValue) {
      const auto value = Number(argv[++i]);
      if (!value || *value == 0 || *value > 1000) return std::nullopt;
      *SearchCount(options.play.Search, word) = static_cast<int>(*value);
    } else if (word == "--choices" && hasValue) {
      const auto value = Number(argv[++i]);
      if (!value) return std::nullopt;
      options.play.Search.ChoiceSeed = *value;
    } else if (word == "--save-line" && hasValue) {
      options.saveLine = argv[++i];
    } else if (word == "--line" && hasValue) {
      options.line = argv[++i];
    } else if (word == "--want" && hasValue) {
      // "源,悟,心": the cards, in UTF-8, comma-separated.
      if (!WantCards(argv[++i], options)) return std::nullopt;
    } else if (word == "--other-ending") {
      options.play.Strategy.OtherEnding = true;
    } else if (word == "--record" && hasValue) {
      options.record = argv[++i];
    } else if (word == "--strategy" && hasValue) {
      if (!UseStrategy(argv[++i], options)) return std::nullopt;
      options.strategyGiven = true;
    } else if (word == "--quit-after-save") {
      options.play.QuitAfterSave = true;
    } else if (word == "--quit-when-wanted") {
      options.play.QuitWhenWanted = true;
    } else if (word == "--resume") {
      options.resume = true;
    } else if (word == "--progress") {
      options.play.Search.Progress = &std::cerr;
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
    case TOutcome::WantedUsed:
      return "wanted-used";
    case TOutcome::Stuck:
      return "stuck";
    case TOutcome::Playing:
      break;
  }
  return "unfinished";
}

// Plays one game in the current folder. prepare sets the player up before the clock runs; the game's
// line goes to line when given, and is told on standard output when not.
int PlayGame(const TOptions& options, const std::function<void(TAutoPlayer&)>& prepare, TLinePlan* line = nullptr) {
  ResetHeadlessClock();
  InstallRecordingAudio();
  TFormMain form;
  std::string error;
  if (!form.Create(options.seed, error)) {
    std::cerr << "nevira-autoplay: " << error << '\n';
    return 1;
  }
  if (options.record && !StartRecording(*options.record, HeaderForThisGame(form.Seed(), form.TickStart()), error)) {
    std::cerr << "nevira-autoplay: " << error << '\n';
    return 2;
  }
  TPlayTally tally;
  TAutoPlayer player(options.play, tally);
  prepare(player);
  SetHeadlessPump([&player] { player.Pump(); });
  TDrelTimer::Run();
  StopRecording();
  SetHeadlessPump(nullptr);

  if (line != nullptr) {
    *line = player.Line();
    return 0;
  }
  std::cout << "seed=" << form.Seed() << " ending=" << OutcomeName(player.Outcome()) << " score=" << Score()
            << " doors=" << tally.Count(TCardUse::Opened) << " step=" << GameState.Step << " hp=" << GameState.Player.HP
            << " deaths=" << player.Deaths() << " saves=" << player.Saves() << " actions=" << player.Actions()
            << " events=" << player.Events() << " time=" << NowMs();
  if (options.play.Search.Lines > 0 || options.line)
    std::cout << " line=" << (player.Drifted() ? "drifted" : "held") << " choices=" << player.Followed();
  std::cout << '\n';
  if (options.uses) WriteCardUses(std::cout, tally.Counts());
  return player.Outcome() == TOutcome::Stuck ? 3 : 0;
}

// Plays the line kept in the file options.line names, under the terms it was found with.
int PlayKeptLine(TOptions& options) {
  std::ifstream in(*options.line, std::ios::binary);
  TLineTerms terms;
  std::string error = "cannot read it";
  const std::optional<TLinePlan> line = in ? ReadLinePlan(in, terms, error) : std::nullopt;
  if (!line) {
    std::cerr << "nevira-autoplay: " << *options.line << ": " << error << '\n';
    return 1;
  }
  if (options.seed && *options.seed != terms.Seed) {
    std::cerr << "nevira-autoplay: the line was found with seed " << terms.Seed << '\n';
    return 2;
  }
  if ((options.strategyGiven && options.strategy != terms.Strategy) || !UseStrategy(terms.Strategy, options) ||
      !WantCards(terms.Wanted, options)) {
    std::cerr << "nevira-autoplay: the line was found with the strategy " << terms.Strategy << " wanting "
              << terms.Wanted << '\n';
    return 2;
  }
  options.seed = terms.Seed;
  options.play.Search.Commit = terms.Commit;
  options.play.Search.Lingers = terms.Lingers ? 1 : 0;
  options.play.Retries = terms.Retries;
  return PlayGame(options, [&](TAutoPlayer& player) { player.Follow(*line); });
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<TOptions> options = ParseOptions(argc, argv);
  if (!options) return Usage();
  if (!options->resume && std::filesystem::exists("save.dat")) {
    std::cerr << "nevira-autoplay: there is a save.dat here; --resume plays on from it\n";
    return 2;
  }
  if (options->line) return PlayKeptLine(*options);
  const TSearchOptions& search = options->play.Search;
  if (search.Lines == 0) return PlayGame(*options, [](TAutoPlayer&) {});

  // The line is found apart, and the game then played along it here: the one game recorded and told.
  // Both must have the same seed, which the game would otherwise take from the clock.
  if (!options->seed) options->seed = static_cast<std::uint32_t>(std::time(nullptr));
  TForkedTrials trials(search.Copies);
  if (!trials.Ready()) {
    std::cerr << "nevira-autoplay: no scratch folder for the lines tried\n";
    return 1;
  }
  TOptions finding = *options;
  finding.record.reset();
  finding.play.Trace = nullptr;
  const std::optional<TLinePlan> line = FindLineApart([&] {
    TLinePlan found;
    if (!trials.EnterLineFolder()) return found;
    TFallbacks fallbacks(search.PointsKept, search.CallsBack, search.StoryCalls);
    PlayGame(finding, [&](TAutoPlayer& player) { player.SearchWith(trials, fallbacks); }, &found);
    return found;
  });
  if (!line) {
    std::cerr << "nevira-autoplay: the lookahead ended without a line\n";
    return 1;
  }
  if (options->saveLine) {
    std::ofstream out(*options->saveLine, std::ios::binary);
    WriteLinePlan(out,
                  {*options->seed, search.Commit, search.Lingers > 0, options->strategy, options->wanted,
                   options->play.Retries},
                  *line);
    if (!out.flush()) {
      std::cerr << "nevira-autoplay: cannot write the line to " << *options->saveLine << '\n';
      return 1;
    }
  }
  return PlayGame(*options, [&](TAutoPlayer& player) { player.Follow(*line); });
}