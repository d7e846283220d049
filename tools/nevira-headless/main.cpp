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

#include "PlayTally.h"
#include "engine/DrelTimer.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/StageTexts.h"
#include "platform/Clock.h"
#include "platform/RecordingAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "shell/InputScript.h"
#include "shell/ReplayFile.h"
#include "shell/ReplayFolderScope.h"
#include "shell/ReplayHeader.h"
#include "shell/ReplayRecorder.h"
#include "shell/UnitForm.h"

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

const char* GameEnd() {
  if (Cleared) return Score() >= kNeviraEndingScore ? "better-ending" : "other-ending";
  return Dead ? "dead" : "playing";
}

// "game start=new|save end=... score=S step=N", then the table of card uses.
void WriteUses(const TPlayTally& tally, bool fromSave) {
  std::cout << "game start=" << (fromSave ? "save" : "new") << " end=" << GameEnd() << " score=" << Score()
            << " step=" << GameState.Step << '\n';
  WriteCardUses(std::cout, tally.Counts());
}

// Runs the game on the script until it ends; the exit status.
int Play(std::istream& in, std::optional<std::uint32_t> seed, std::int32_t clock,
         const std::optional<std::string>& record, bool uses) {
  TInputScript script(in, std::cout, std::cerr,
                      [](std::int32_t time) { AdvanceHeadlessClock(time - NowMs()); });
  TPlayTally tally;
  if (uses) script.SetWatcher(&tally);
  const bool fromSave = std::ifstream("save.dat").good();
  ResetHeadlessClock();
  AdvanceHeadlessClock(clock);
  InstallRecordingAudio();
  TFormMain form;
  std::string error;
  if (!form.Create(seed, error)) {
    std::cerr << "nevira-headless: " << error << '\n';
    return 1;
  }
  if (record && !StartRecording(*record, HeaderForThisGame(form.Seed(), form.TickStart()), error)) {
    std::cerr << "nevira-headless: " << error << '\n';
    return 2;
  }
  SetHeadlessPump([&script] { script.Pump(); });
  TDrelTimer::Run();
  StopRecording();
  if (script.Failed()) {
    std::cerr << "nevira-headless: " << script.Failure() << '\n';
    return 2;
  }
  if (uses) WriteUses(tally, fromSave);
  if (script.Drifted()) {
    std::cerr << "nevira-headless: " << script.Drift() << '\n';
    return 3;
  }
  if (script.CheckpointsHeld() > 0)
    std::cerr << "nevira-headless: " << script.CheckpointsHeld() << " checkpoints held\n";
  return 0;
}

int Replay(const std::string& path, bool uses) {
  std::string error;
  std::optional<TOpenedReplay> replay = OpenReplay(path, error);
  if (!replay) {
    std::cerr << "nevira-headless: " << error << '\n';
    return 2;
  }
  TReplayFolderScope folder(replay->Header.Save, error);
  if (!folder.Entered()) {
    std::cerr << "nevira-headless: " << error << '\n';
    return 1;
  }
  return Play(*replay->File, replay->Header.Seed, replay->Header.Clock, std::nullopt, uses);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TOptions> options = ParseOptions(argc, argv);
  if (!options) return Usage();
  if (options->replay) return Replay(*options->replay, options->uses);
  std::ifstream file;
  if (options->script) {
    file.open(*options->script);
    if (!file) {
      std::cerr << "nevira-headless: cannot read " << *options->script << '\n';
      return 2;
    }
  }
  return Play(options->script ? static_cast<std::istream&>(file) : std::cin, options->seed, 0, options->record,
              options->uses);
}
