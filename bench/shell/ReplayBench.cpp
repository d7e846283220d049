// Playing a recorded game back must not keep anyone waiting: the longest game of tests/replays, a
// whole game to an ending, replayed headless from its header to its last checkpoint, every checkpoint checked, with the
// drawing of every tick. The same replay recorded again as it plays measures what recording adds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "HeadlessRun.h"

namespace {

namespace fs = std::filesystem;

// The replay runs in the game folder, beside its dat/.
class TInGameFolder {
 public:
  TInGameFolder() : previous_(fs::current_path()) { fs::current_path(NEVIRA_GAME_DIR); }
  ~TInGameFolder() { fs::current_path(previous_); }
  TInGameFolder(const TInGameFolder&) = delete;
  TInGameFolder& operator=(const TInGameFolder&) = delete;

 private:
  fs::path previous_;
};

// A replay's lines after its header, without the clock's last run to its end (the line before the
// final checkpoint, if it is one).
std::string EventsAndCheckpoints(const fs::path& replay) {
  std::ifstream in(replay, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  text = text.substr(text.find("\nmove"));
  const std::size_t finalCheck = text.rfind("\ncheck ");
  const std::size_t lastRun = text.rfind("\nat ", finalCheck);
  if (lastRun != std::string::npos && text.find('\n', lastRun + 1) == finalCheck) text.erase(lastRun, finalCheck - lastRun);
  return text;
}

// The recorded game with the most input, the whole games to the endings included: the longest to
// play back.
fs::path LongestReplay() {
  fs::path longest;
  std::uintmax_t most = 0;
  for (const auto& entry : fs::recursive_directory_iterator(NEVIRA_REPLAYS_DIR)) {
    if (entry.path().extension() != ".replay" || entry.file_size() <= most) continue;
    most = entry.file_size();
    longest = entry.path();
  }
  return longest;
}

void Replay(benchmark::State& state, bool record) {
  const TInGameFolder folder;
  const std::string path = LongestReplay().string();
  const fs::path copy = fs::temp_directory_path() / ("nevira-bench-" + std::to_string(getpid()) + ".replay");
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = PlayReplay(path, record ? std::optional(copy.string()) : std::nullopt, false, out, err);
    if (status != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  if (record) {
    // The game recorded again is the game it replayed, but for the last pass: the replay's end
    // closes the window a pass after the game's own end did.
    if (EventsAndCheckpoints(path) != EventsAndCheckpoints(copy)) state.SkipWithError("the game recorded again differs");
    fs::remove(copy);
  }
}

void BM_ReplayWholeGame(benchmark::State& state) { Replay(state, false); }
BENCHMARK(BM_ReplayWholeGame)->Unit(benchmark::kMillisecond);

void BM_ReplayWholeGameRecording(benchmark::State& state) { Replay(state, true); }
BENCHMARK(BM_ReplayWholeGameRecording)->Unit(benchmark::kMillisecond);

}  // namespace
