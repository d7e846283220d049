#include "platform/headless/HeadlessClock.h"

#include <utility>

#include "platform/Clock.h"

namespace {

struct THeadlessClock {
  std::int32_t now = 0;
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

void SleepOneMs() { Clock().now += 1; }

void PumpMessages() {
  if (Clock().pump) Clock().pump();
}

bool TerminateRequested() { return Clock().terminated; }

void RequestTerminate() { Clock().terminated = true; }
