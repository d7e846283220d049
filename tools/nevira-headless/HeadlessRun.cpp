/*
 * Runs the real game headless from an input script or a replay, the command line's way and the
 * benchmarks'. PlayScript ties the script to the headless clock and pump, builds the main form,
 * starts any recording and runs the timer loop until the game ends. It then reports in a fixed
 * order: script failure (2), the card-use table if asked, replay drift (3), and held checkpoints
 * as a warning only. PlayReplay opens the replay, enters a folder for its save, and hands the
 * replay's input, seed and clock to PlayScript.
 */
#include "HeadlessRun.h"

#include <cstdint>
#include <fstream>
#include <set>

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

// A cleared game is told apart by its score against kNeviraEndingScore; an uncleared one is dead
// or still playing.
const char* GameEnd() {
  if (Cleared) return Score() >= kNeviraEndingScore ? "better-ending" : "other-ending";
  return Dead ? "dead" : "playing";
}

// "game start=new|save end=... score=S step=N doors=0,1,...", the doors by their stages ("-" for
// none), then the table of card uses.
void WriteUses(const TPlayTally& tally, bool fromSave, std::ostream& out) {
  out << "game start=" << (fromSave ? "save" : "new") << " end=" << GameEnd() << " score=" << Score()
      << " step=" << GameState.Step << " doors=";
  const std::set<std::int32_t>& doors = tally.DoorsOnTheWay();
  // The set yields stages in ascending order, with commas between them: doors {2, 5} print as
  // "2,5".
  for (auto door = doors.begin(); door != doors.end(); ++door) out << (door == doors.begin() ? "" : ",") << *door;
  out << (doors.empty() ? "-" : "") << '\n';
  WriteCardUses(out, tally.Counts());
}

}  // namespace

int PlayScript(std::istream& in, std::optional<std::uint32_t> seed, std::int32_t clock,
               const std::optional<std::string>& record, bool uses, std::ostream& out, std::ostream& err) {
  // Script times are absolute, so the clock advances by the gap to now: now 300 and a line at 500
  // advance it 200.
  TInputScript script(in, out, err,
                      [](std::int32_t time) { AdvanceHeadlessClock(time - NowMs()); });
  TPlayTally tally;
  if (uses) script.SetWatcher(&tally);
  // Looked for before the form exists, so saves made during this run do not turn a new game into
  // start=save.
  const bool fromSave = std::ifstream("save.dat").good();
  // Reset first so the virtual clock starts exactly at clock: the replay header's value, or 0 from
  // the command line.
  ResetHeadlessClock();
  AdvanceHeadlessClock(clock);
  InstallRecordingAudio();
  TFormMain form;
  std::string error;
  if (!form.Create(seed, error)) {
    err << "nevira-headless: " << error << '\n';
    return 1;
  }
  // Started after Create, since the header needs the form's seed and starting tick.
  if (record && !StartRecording(*record, HeaderForThisGame(form.Seed(), form.TickStart()), error)) {
    err << "nevira-headless: " << error << '\n';
    return 2;
  }
  SetHeadlessPump([&script] { script.Pump(); });
  TDrelTimer::Run();
  // Closed before any verdict, so every path after the run leaves the recording finished.
  StopRecording();
  if (script.Failed()) {
    err << "nevira-headless: " << script.Failure() << '\n';
    return 2;
  }
  // The table is written even for a run that drifted, before exit status 3 is returned.
  if (uses) WriteUses(tally, fromSave, out);
  if (script.Drifted()) {
    err << "nevira-headless: " << script.Drift() << '\n';
    return 3;
  }
  if (script.CheckpointsHeld() > 0)
    err << "nevira-headless: " << script.CheckpointsHeld() << " checkpoints held\n";
  return 0;
}

int PlayReplay(const std::string& path, const std::optional<std::string>& record, bool uses, std::ostream& out,
               std::ostream& err) {
  std::string error;
  std::optional<TOpenedReplay> replay = OpenReplay(path, error);
  if (!replay) {
    err << "nevira-headless: " << error << '\n';
    return 2;
  }
  // The folder stays entered while PlayScript runs, because it lives to the end of this function.
  TReplayFolderScope folder(replay->Header.Save, error);
  if (!folder.Entered()) {
    err << "nevira-headless: " << error << '\n';
    return 1;
  }
  return PlayScript(*replay->File, replay->Header.Seed, replay->Header.Clock, record, uses, out, err);
}

