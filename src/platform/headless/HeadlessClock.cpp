/*
 * Keeps virtual time, the latest wait bound, the stop flag and the driver's pump in one static
 * record that ResetHeadlessClock replaces whole. Time moves only through AdvanceHeadlessClock or
 * by one millisecond for each WaitForEvents call.
 */
#include "platform/headless/HeadlessClock.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/ClockStop.h"

namespace {

struct THeadlessClock {
  std::int32_t now = 0;
  std::int32_t lastWaitBound = 0;
  bool terminated = false;
  std::function<void()> pump;
};

THeadlessClock& Clock() {
  static THeadlessClock clock;
  return clock;
}

}  // namespace

void ResetHeadlessClock() { Clock() = THeadlessClock{}; }

void AdvanceHeadlessClock(std::int32_t ms) { Clock().now += ms; }

void SetHeadlessPump(std::function<void()> pump) { Clock().pump = std::move(pump); }

std::int32_t NowMs() { return Clock().now; }

// Runs passes until RequestTerminate sets the flag; only ResetHeadlessClock clears it, so a later
// run needs a reset first.
void RunClockPasses(void (*pass)()) {
  while (!TerminateRequested()) pass();
  ClockStopped();
}

// Scripted input may come at any millisecond, so every pass waits exactly one.
void WaitForEvents(std::int32_t maxMs) {
  Clock().lastWaitBound = maxMs;
  Clock().now += 1;
}

std::int32_t HeadlessLastWaitBound() { return Clock().lastWaitBound; }

void PumpMessages() {
  // With no pump installed, message processing does nothing.
  if (Clock().pump) Clock().pump();
}

bool TerminateRequested() { return Clock().terminated; }

void RequestTerminate() { Clock().terminated = true; }
