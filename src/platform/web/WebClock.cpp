// The frame clock in the browser: the page calls one pass of the clock loop per animation frame
// and keeps everything else of the page (input, drawing, sound) running in between. A pass never
// blocks, so the game needs no ASYNCIFY; the browser's frame rate stands in for the wait.
#include <emscripten.h>

#include "platform/Clock.h"
#include "platform/web/WebFrame.h"
#include "platform/web/WebSaveFolder.h"

namespace {

void (*clockPass)() = nullptr;

void AnimationFrame() {
  if (TerminateRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  // A replay runs as many passes as its virtual clock lags behind.
  do clockPass();
  while (ScriptedPassDue() && !TerminateRequested());
  StoreSaveFolderIfChanged();
}

}  // namespace

// The call does not return: main's objects (the main form) stay alive while the page runs.
void RunClockPasses(void (*pass)()) {
  clockPass = pass;
  emscripten_set_main_loop(AnimationFrame, 0, true);
}

void WaitForEvents(std::int32_t) {}
