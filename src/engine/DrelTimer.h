// The frame clock: a table of named periodic procedures and one polling loop, on the main
// thread, that calls each whenever its interval has passed. Periods run from pass start to pass
// start; a procedure runs at most once a pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using TThreadProc = void (*)();

// One pass of the clock loop as an observer sees it: after the wait, before the due procedures run.
struct TClockPass {
  std::int32_t Now = 0;
  // When the earliest procedure that runs in this pass fell due; none when no procedure runs. A pass
  // later than that is a late one.
  std::optional<std::int32_t> DueSince;
};
using TPassObserver = void (*)(const TClockPass& pass);

struct TDrelThread {
  std::string Name;
  TThreadProc Proc = nullptr;  // none: the entry never runs
  std::int32_t Interval = 0;   // 0 or less pauses the entry
  std::int32_t LastTime = 0;   // start of the pass in which Proc last ran
  bool Removed = false;
};

class TDrelTimer {
 public:
  TDrelTimer() = delete;

  // Appends an entry that counts its first period from now; duplicate names are accepted.
  static void AddThread(TThreadProc proc, std::int32_t interval, const std::string& name);
  // The first entry with exactly this name gets the interval; LastTime stays. No match: nothing.
  static void SetThreadInterval(const std::string& name, std::int32_t interval);
  // Called once by the main form: the loop may run once the application runs.
  static void Start();
  static void Clear();
  // The clock loop; returns at the top of the first pass after the window was closed. Runs only
  // after Start. In the browser the page runs the passes from its event loop, and this never
  // returns.
  static void Run();
  // Marks the first entry with this name; the next pass takes it out.
  static void RemoveThread(const std::string& name);
  // Takes out the marked entries.
  static void Purge();
  // When the next procedure falls due, as things stand: a pass at that time or later runs it.
  // Nothing when no procedure would ever run.
  static std::optional<std::int32_t> NextDue();
  // The start of the pass in which the first entry with this name last ran (when it was added, before
  // it first runs); nothing when no entry has the name.
  static std::optional<std::int32_t> LastTime(const std::string& name);
  // Called by the replay recorder: every pass from now on is shown to observer (none: no one).
  static void SetPassObserver(TPassObserver observer);
};
