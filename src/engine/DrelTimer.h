// The frame clock: a table of named periodic procedures and one polling loop, on the main
// thread, that calls each whenever its interval has passed. Periods run from pass start to pass
// start; a procedure runs at most once a pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using TThreadProc = void (*)();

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
  // The clock loop; returns at the top of the first pass after the window was closed.
  // Runs only after Start.
  static void Run();
  // Marks the first entry with this name; the next pass takes it out.
  static void RemoveThread(const std::string& name);
  // Takes out the marked entries.
  static void Purge();
};
