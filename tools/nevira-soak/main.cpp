// nevira-soak [--events N] [--seed S] [--record DIR]: the real game on the headless backend, fed with
// random but valid input for N events across as many seeded games as that takes, in the current
// folder as its game folder. After every event of a game in progress the state's rules are checked;
// every thousand events the game is saved and loaded back, and must come back byte for byte; and
// every game after the first resumes the last save, which the game must accept. With --record each
// game is recorded as DIR/soak-SEED.replay; the save check then puts the game's own save back, so
// that a replay holds everything its game saw.
// Exit status 0 when everything held, 1 with the first broken rule, 2 for a bad command line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "SoakInput.h"
#include "engine/DrelSaveLoad.h"
#include "engine/DrelTimer.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/Invariants.h"
#include "platform/Clock.h"
#include "platform/RecordingAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "shell/ReplayHeader.h"
#include "shell/ReplayRecorder.h"
#include "shell/UnitForm.h"
#include "view/BoardState.h"

namespace {

constexpr long kEventsPerGame = 20000;
constexpr long kSaveCheckEvery = 1000;

struct TSoak {
  long total = 1'000'000;
  std::uint32_t seed = 1;
  long events = 0;
  long saveChecks = 0;
  int games = 0;
  std::optional<std::string> recordDir;
  std::string failure;
};

// What the file holds, if it is there.
std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts a file back as it was: its bytes, or no file.
void PutBack(const char* path, const std::optional<std::string>& bytes) {
  if (!bytes) {
    std::remove(path);
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
}

// The game as saved must be the game as loaded.
std::string SaveAndReload() {
  std::string result;
  TDrelSaveLoad::SaveBlock(&GameState, sizeof GameState, result);
  if (!Succeeded(result)) return "the save failed";
  TGameState loaded;
  TDrelSaveLoad::LoadBlock(&loaded, sizeof loaded, result);
  if (!Succeeded(result)) return "the save did not load back";
  if (std::memcmp(&loaded, &GameState, sizeof loaded) != 0) return "the loaded game differs from the saved one";
  return {};
}

// One seeded game: a new form (which loads the last save, if any) and random input until the
// game's share of events is used up.
void PlayOneGame(TSoak& soak) {
  const std::uint32_t gameSeed = soak.seed * 1000003u + static_cast<std::uint32_t>(soak.games);
  ResetHeadlessClock();
  TFormMain form;
  std::string error;
  if (!form.Create(gameSeed, error)) {
    soak.failure = "the game did not start: " + error;
    return;
  }
  if (soak.recordDir) {
    const std::string path = *soak.recordDir + "/soak-" + std::to_string(gameSeed) + ".replay";
    if (!StartRecording(path, HeaderForThisGame(gameSeed, form.TickStart()), error)) {
      soak.failure = error;
      return;
    }
  }
  TSoakInput input(gameSeed ^ 0x5EED5EEDu);
  std::int32_t resumeAt = 0;
  long gameEvents = 0;
  bool inGame = false;
  bool soakEnded = false;
  SetHeadlessPump([&] {
    while (NowMs() >= resumeAt) {
      if (soak.events >= soak.total || gameEvents >= kEventsPerGame || !soak.failure.empty()) {
        soakEnded = true;
        RequestTerminate();
        return;
      }
      const int wait = input.Next();
      ++soak.events;
      ++gameEvents;
      inGame = inGame || !InTitle;  // the title shows no game until its first click
      if (inGame) soak.failure = BrokenInvariant(GameState);
      if (inGame && soak.failure.empty() && soak.events % kSaveCheckEvery == 0) {
        // A recorded game sees only the saves it makes itself.
        const std::optional<std::string> gameSave = soak.recordDir ? ReadFile("save.dat") : std::nullopt;
        soak.failure = SaveAndReload();
        if (soak.recordDir) PutBack("save.dat", gameSave);
        ++soak.saveChecks;
      }
      if (!soak.failure.empty()) {
        soak.failure = "game seed " + std::to_string(gameSeed) + ", event " + std::to_string(soak.events) + ": " +
                       soak.failure;
        soakEnded = true;
        RequestTerminate();
        return;
      }
      resumeAt = NowMs() + wait;
    }
  });
  TDrelTimer::Run();
  StopRecording();
  SetHeadlessPump(nullptr);
  // Nothing the soak does closes the window; the game ends by itself only on a save it refuses,
  // and every save here was written by the game.
  if (!soakEnded && soak.failure.empty())
    soak.failure = "game seed " + std::to_string(gameSeed) + ": the game ended by itself (it refused the last save)";
  ++soak.games;
}

bool ParseArguments(int argc, char** argv, TSoak& soak) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (i + 1 >= argc) return false;
    if (word == "--record") {
      soak.recordDir = argv[++i];
      continue;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(argv[++i], &end, 10);
    if (*end != '\0' || value == 0) return false;
    if (word == "--events")
      soak.total = static_cast<long>(value);
    else if (word == "--seed")
      soak.seed = static_cast<std::uint32_t>(value);
    else
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  TSoak soak;
  if (!ParseArguments(argc, argv, soak)) {
    std::fprintf(stderr, "usage: nevira-soak [--events N] [--seed S] [--record DIR]\n");
    return 2;
  }
  InstallRecordingAudio();
  std::remove("save.dat");
  while (soak.events < soak.total && soak.failure.empty()) PlayOneGame(soak);
  if (!soak.failure.empty()) {
    std::fprintf(stderr, "nevira-soak: %s\n", soak.failure.c_str());
    return 1;
  }
  std::printf("nevira-soak: %ld events in %d games, %ld saves reloaded byte for byte, every rule held\n",
              soak.events, soak.games, soak.saveChecks);
  return 0;
}
