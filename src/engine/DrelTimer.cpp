#include "engine/DrelTimer.h"

#include <algorithm>

#include "platform/Clock.h"

namespace {

struct TClockState {
  std::vector<TDrelThread> threads;
  bool started = false;
  TPassObserver observer = nullptr;
};

TClockState& State() {
  static TClockState state;
  return state;
}

TDrelThread* FirstNamed(const std::string& name) {
  auto& threads = State().threads;
  auto found = std::find_if(threads.begin(), threads.end(), [&](const TDrelThread& t) { return t.Name == name; });
  return found == threads.end() ? nullptr : &*found;
}

// How long the loop may wait before some procedure is due (it runs once strictly more than its
// interval has passed); a table with nothing to run waits for input alone, a tenth of a second
// at a time.
std::int32_t MsUntilDue(std::int32_t now) {
  std::int32_t wait = 100;
  for (const TDrelThread& entry : State().threads) {
    if (entry.Proc == nullptr || entry.Interval <= 0) continue;
    wait = std::min(wait, entry.LastTime + entry.Interval + 1 - now);
  }
  return std::max(wait, 1);
}

bool IsDue(const TDrelThread& entry, std::int32_t now) {
  return entry.Proc != nullptr && entry.Interval > 0 && now - entry.LastTime > entry.Interval;
}

// The earliest moment at which a procedure due now became due.
std::optional<std::int32_t> DueSince(std::int32_t now) {
  std::optional<std::int32_t> since;
  for (const TDrelThread& entry : State().threads) {
    if (!IsDue(entry, now)) continue;
    const std::int32_t due = entry.LastTime + entry.Interval + 1;
    if (!since || due < *since) since = due;
  }
  return since;
}

// One pass's calls: each entry examined once, in table order, with the time read at pass start.
// The table is indexed afresh after every call, because a procedure may add entries or change
// intervals; entries added during the pass wait for the next one.
void CallDueProcedures(std::int32_t now) {
  const std::size_t count = State().threads.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TDrelThread& entry = State().threads[i];
    if (!IsDue(entry, now)) continue;
    entry.Proc();
    State().threads[i].LastTime = now;
  }
}

// One pass of the clock loop: the window's events, the wait until something is due, then the due
// procedures.
void OnePass() {
  PumpMessages();
  WaitForEvents(MsUntilDue(NowMs()));
  TDrelTimer::Purge();
  const std::int32_t now = NowMs();
  if (State().observer != nullptr) State().observer({now, DueSince(now)});
  CallDueProcedures(now);
}

}  // namespace

void TDrelTimer::AddThread(TThreadProc proc, std::int32_t interval, const std::string& name) {
  State().threads.push_back({name, proc, interval, NowMs(), false});
}

void TDrelTimer::SetThreadInterval(const std::string& name, std::int32_t interval) {
  if (TDrelThread* entry = FirstNamed(name)) entry->Interval = interval;
}

void TDrelTimer::RemoveThread(const std::string& name) {
  if (TDrelThread* entry = FirstNamed(name)) entry->Removed = true;
}

void TDrelTimer::Start() { State().started = true; }

void TDrelTimer::Clear() {
  State().threads.clear();
  State().started = false;
  State().observer = nullptr;
}

void TDrelTimer::Run() {
  if (!State().started) return;
  RunClockPasses(OnePass);
}

std::optional<std::int32_t> TDrelTimer::NextDue() {
  std::optional<std::int32_t> next;
  for (const TDrelThread& entry : State().threads) {
    if (entry.Proc == nullptr || entry.Interval <= 0) continue;
    const std::int32_t due = entry.LastTime + entry.Interval + 1;
    if (!next || due < *next) next = due;
  }
  return next;
}

std::optional<std::int32_t> TDrelTimer::LastTime(const std::string& name) {
  if (const TDrelThread* entry = FirstNamed(name)) return entry->LastTime;
  return std::nullopt;
}

void TDrelTimer::SetPassObserver(TPassObserver observer) { State().observer = observer; }

void TDrelTimer::Purge() {
  auto& threads = State().threads;
  std::erase_if(threads, [](const TDrelThread& t) { return t.Removed; });
}
