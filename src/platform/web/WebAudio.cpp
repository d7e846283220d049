/*
 * Sends SDL's audio context to sleep once no mixer channel has played for kSilenceBeforeRestMs,
 * and wakes it as soon as one plays; RestAudioWhileSilent keeps the moment the silence began
 * between calls.
 */
#include "platform/web/WebAudio.h"

#include <SDL_mixer.h>
#include <emscripten.h>

namespace {

constexpr double kSilenceBeforeRestMs = 1000;

// SDL's audio context, when the first click has made it (sound-start.js).
EM_JS(void, WakeAudioContext, (), {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (context && context.state === 'suspended') context.resume();
});

EM_JS(void, RestAudioContext, (), {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (context && context.state === 'running') context.suspend();
});

}  // namespace

void RestAudioWhileSilent() {
  static double silentSince = -1;  // -1: a sound plays
  if (Mix_Playing(-1) > 0) {
    // Resumes only when a silence had begun, so a steady sound costs no call on each pass.
    if (silentSince >= 0) WakeAudioContext();
    silentSince = -1;
    return;
  }
  const double now = emscripten_get_now();
  if (silentSince < 0) silentSince = now;
  if (now - silentSince >= kSilenceBeforeRestMs) RestAudioContext();
}
