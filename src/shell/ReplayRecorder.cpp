#include "shell/ReplayRecorder.h"

#include <fstream>
#include <memory>
#include <vector>

#include "engine/DrelTimer.h"
#include "platform/Clock.h"
#include "shell/Checkpoint.h"

namespace {

constexpr int kEventsBetweenCheckpoints = 100;
// A session that never reaches StopRecording (a closed browser tab, a crash) keeps its replay up to
// at most this long before its end.
constexpr std::int32_t kMsBetweenFlushes = 1000;

// A replay runs on the headless clock: a pass every millisecond, its events first and its ticks a
// millisecond later, each tick exactly when it falls due. The recorder writes what brings that clock
// to the real game's events and late ticks without a tick the game did not have.
struct TRecorder {
  std::ofstream file;
  std::vector<std::string> events;   // pumped in the current pass
  std::int32_t pumpTime = 0;         // when the current pass's first event came
  std::optional<std::int32_t> dueBeforeEvents;  // the next tick as it stood before them
  std::int32_t replayTime = 0;       // where the replay's clock stands after the lines written so far
  std::int32_t lastPass = 0;
  std::int32_t lastFlush = 0;
  bool unflushed = false;
  int eventCount = 0;
  int nextCheckpoint = kEventsBetweenCheckpoints;
};

std::unique_ptr<TRecorder> Recorder;

// "at T": the replay's clock runs pass by pass to T; its ticks on time run on the way.
void RunTo(std::int32_t time) {
  if (time <= Recorder->replayTime) return;
  Recorder->file << "at " << time << '\n';
  Recorder->replayTime = time;
}

// Brings the replay's clock to time. A tick that fell due before it did not run in the game: the
// clock runs to just before that tick and then jumps over it, so that it runs later, as it did.
void BringReplayTo(std::int32_t time, std::optional<std::int32_t> nextTick) {
  if (!nextTick || *nextTick > time) {
    RunTo(time);
    return;
  }
  RunTo(*nextTick - 1);
  if (time <= Recorder->replayTime) return;
  Recorder->file << "jump " << time << '\n';
  Recorder->replayTime = time;
}

void WriteEvents() {
  TRecorder& r = *Recorder;
  for (const std::string& event : r.events) r.file << event << '\n';
  r.eventCount += static_cast<int>(r.events.size());
  r.events.clear();
  r.unflushed = true;
  if (r.eventCount >= r.nextCheckpoint) {
    r.file << CheckpointLine(r.eventCount, TakeCheckpoint()) << '\n';
    r.nextCheckpoint = r.eventCount + kEventsBetweenCheckpoints;
  }
}

void FlushWhenDue(std::int32_t now) {
  TRecorder& r = *Recorder;
  if (!r.unflushed || now - r.lastFlush < kMsBetweenFlushes) return;
  r.file.flush();
  r.lastFlush = now;
  r.unflushed = false;
}

// Only passes that matter are written: those with events, and those whose tick came late. A tick on
// time is one the replay's own clock runs.
void ObservePass(const TClockPass& pass) {
  TRecorder& r = *Recorder;
  r.lastPass = pass.Now;
  if (r.events.empty()) {
    if (pass.DueSince && *pass.DueSince < pass.Now) BringReplayTo(pass.Now - 1, pass.DueSince);
  } else {
    // The events come just before this pass's tick, if it has one.
    BringReplayTo(pass.DueSince ? pass.Now - 1 : r.pumpTime, r.dueBeforeEvents);
    WriteEvents();
  }
  FlushWhenDue(pass.Now);
}

}  // namespace

bool StartRecording(const std::string& path, const TReplayHeader& header, std::string& error) {
  auto recorder = std::make_unique<TRecorder>();
  recorder->file.open(path, std::ios::binary | std::ios::trunc);
  if (!recorder->file) {
    error = "cannot write the replay " + path;
    return false;
  }
  recorder->file << ReplayHeaderText(header);
  recorder->replayTime = header.Clock;
  recorder->lastPass = header.Clock;
  recorder->lastFlush = header.Clock;
  Recorder = std::move(recorder);
  TDrelTimer::SetPassObserver(ObservePass);
  return true;
}

void RecordEvent(const std::string& command) {
  if (!Recorder) return;
  if (Recorder->events.empty()) {
    Recorder->pumpTime = NowMs();
    Recorder->dueBeforeEvents = TDrelTimer::NextDue();
  }
  Recorder->events.push_back(command);
}

void StopRecording() {
  if (!Recorder) return;
  TDrelTimer::SetPassObserver(nullptr);
  TRecorder& r = *Recorder;
  RunTo(r.lastPass);
  r.file << CheckpointLine(r.eventCount, TakeCheckpoint()) << '\n';
  Recorder.reset();
}
