/*
 * Holds one callback to be run after the clock's last pass.
 */
#include "platform/ClockStop.h"

#include <utility>

namespace {

std::function<void()>& AfterLastPass() {
  static std::function<void()> then;
  return then;
}

}  // namespace

void WhenClockStops(std::function<void()> then) { AfterLastPass() = std::move(then); }

void ClockStopped() {
  // Cleared before the call, so the callback runs at most once.
  std::function<void()> then = std::exchange(AfterLastPass(), nullptr);
  if (then) then();
}
