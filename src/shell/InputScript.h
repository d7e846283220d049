// The input script of the headless driver and of replays: one command a line, read as the frame
// clock pumps its messages, so the game sees the mouse exactly as it would from a window, between
// ticks. It runs on a virtual clock: the headless one, or the window's while it shows a replay.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

// Shown every press, release and double click of a script, just before and just after the game sees
// it: for a caller that tells what each one did.
class TInputWatcher {
 public:
  virtual ~TInputWatcher() = default;
  virtual void BeforeEvent() = 0;
  virtual void AfterEvent(bool doubleClick) = 0;
};

class TInputScript {
 public:
  // skipTo moves the virtual clock to a later time without a pass on the way ("jump").
  TInputScript(std::istream& in, std::ostream& out, std::ostream& err, std::function<void(std::int32_t)> skipTo);

  // The message processing of one clock pass: runs commands until a "wait" or a "close", or, at
  // the end of the script, closes the window.
  void Pump();

  // A command the driver does not know, or bad numbers: the line and what was wrong.
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // A checkpoint that did not hold: where the game drifted and what differs.
  bool Drifted() const { return !drift_.empty(); }
  const std::string& Drift() const { return drift_; }
  int CheckpointsHeld() const { return checkpointsHeld_; }
  // From now on every press, release and double click is shown to the watcher (none: to no one).
  void SetWatcher(TInputWatcher* watcher) { watcher_ = watcher; }

 private:
  // False when this pass's message processing ends with the command.
  bool Execute(const std::string& line);
  // Stops the script and the game; false, so that a command can end with it.
  bool Fail(const std::string& what);
  // A press, release or double click, shown to the watcher if there is one.
  void Watched(const std::function<void()>& event, bool doubleClick = false);

  void PrintState();
  void PrintLog();
  void PrintStory();
  void PrintSounds();
  void Shot(const std::string& fileName);

  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<void(std::int32_t)> skipTo_;
  int lineNumber_ = 0;
  std::int32_t resumeAt_ = 0;
  int mouseX_ = -1;
  int mouseY_ = -1;
  std::size_t soundsReported_ = 0;
  std::string failure_;
  std::string drift_;
  int checkpointsHeld_ = 0;
  TInputWatcher* watcher_ = nullptr;
};
