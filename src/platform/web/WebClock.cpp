// The frame clock in the browser: the page runs one pass of the clock loop at a time and keeps
// everything else of the page (input, drawing, sound) running in between. A pass never blocks, so
// the game needs no ASYNCIFY. Between passes the page waits as the desktop's clock waits: until the
// next procedure is due, or until the player moves or clicks, whichever comes first.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/Clock.h"
#include "platform/ClockStop.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebSaveFolder.h"

namespace {

struct TWebClock {
  void (*pass)() = nullptr;
  std::int32_t waitMs = 1;  // the wait the last pass asked for
  long pending = 0;         // the timer of the next pass, 0 while a pass runs
  bool replay = false;      // the passes run a replay's clock
};

TWebClock webClock;

void SchedulePass(std::int32_t ms);

// True while a replay's virtual time lags behind real time multiplied by its speed, so that another
// pass runs at once instead of after a wait.
bool ScriptedPassDue() { return ScriptedClockRealDue() <= SDL_GetTicks64(); }

void RunPass(void*) {
  webClock.pending = 0;
  if (TerminateRequested()) {
    ClockStopped();
    return;
  }
  // A replay runs as many passes as its virtual clock lags behind real time, then waits for more.
  bool replayDue = false;
  do {
    webClock.pass();
    replayDue = webClock.replay && ScriptedPassDue();
  } while (replayDue && !TerminateRequested());
  StoreSaveFolderIfChanged();
  RestAudioWhileSilent();
  SchedulePass(webClock.waitMs);
}

void SchedulePass(std::int32_t ms) {
  if (webClock.pending != 0) emscripten_clear_timeout(webClock.pending);
  webClock.pending = emscripten_set_timeout(RunPass, ms, nullptr);
}

// Input wakes the clock at once, as an event ends the desktop's wait. SDL's own handlers, which
// queue the event for the pass, have run by the time the event reaches the window.
EM_BOOL WakeForInput(int, const EmscriptenMouseEvent*, void*) {
  if (webClock.pending != 0) SchedulePass(0);
  return EM_FALSE;
}

}  // namespace

// The call does not return: main's objects (the main form) stay alive while the page runs.
void RunClockPasses(void (*pass)()) {
  webClock.pass = pass;
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_mousedown_callback(window, nullptr, EM_FALSE, WakeForInput);
  emscripten_set_mouseup_callback(window, nullptr, EM_FALSE, WakeForInput);
  emscripten_set_mousemove_callback(window, nullptr, EM_FALSE, WakeForInput);
  SchedulePass(0);
  emscripten_unwind_to_js_event_loop();
}

void WaitForEvents(std::int32_t maxMs) {
  webClock.waitMs = maxMs < 1 ? 1 : maxMs;
  webClock.replay = AdvanceScriptedClock();
}
