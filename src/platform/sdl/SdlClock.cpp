// The frame clock on the desktop: passes one after another until the window is closed, each
// waiting for the window's events or the next due procedure, or, for a replay shown in the
// window, for real time to catch up with the replay's clock.
#include <SDL.h>

#include "platform/Clock.h"
#include "platform/ClockStop.h"
#include "platform/sdl/SdlEvents.h"

void RunClockPasses(void (*pass)()) {
  while (!TerminateRequested()) pass();
  ClockStopped();
}

void WaitForEvents(std::int32_t maxMs) {
  if (!AdvanceScriptedClock()) {
    SDL_WaitEventTimeout(nullptr, maxMs < 1 ? 1 : maxMs);
    return;
  }
  const Uint64 due = ScriptedClockRealDue();
  const Uint64 real = SDL_GetTicks64();
  if (due > real) SDL_Delay(static_cast<Uint32>(due - real));
}
