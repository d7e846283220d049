// The frame clock's needs in the browser besides the loop: SDL's millisecond counter (or a replay's
// virtual one) and SDL's event queue, filled by the page's input, turned into the form's calls.
#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>

#include "platform/Clock.h"
#include "platform/ScriptedClock.h"
#include "platform/Window.h"
#include "platform/web/WebFrame.h"

namespace {

bool terminateRequested = false;

// The clock of a replay shown on the page: virtual time, kept from running ahead of real time
// multiplied by the speed.
struct TScriptedClock {
  std::function<void()> pump;
  int speed = 1;
  std::int32_t now = 0;
  std::int32_t start = 0;  // virtual time when the pacing began
  Uint64 realStart = 0;
};

std::optional<TScriptedClock> scripted;

std::int32_t RealMs() {
  static const Uint64 start = SDL_GetTicks64();
  return static_cast<std::int32_t>((SDL_GetTicks64() - start) & 0x7FFFFFFF);
}

struct TPoint {
  int x;
  int y;
};

TMouseButton ButtonOf(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_RIGHT) return TMouseButton::Right;
  if (sdlButton == SDL_BUTTON_MIDDLE) return TMouseButton::Middle;
  return TMouseButton::Left;
}

// The page hands over only the latest position between two button events, so a flood of motion
// events costs one hover check.
void FlushMove(std::optional<TPoint>& pendingMove) {
  if (pendingMove && WindowHandlers().MouseMove) WindowHandlers().MouseMove(pendingMove->x, pendingMove->y);
  pendingMove.reset();
}

void HandleButtonDown(const SDL_MouseButtonEvent& button) {
  const TWindowHandlers& handlers = WindowHandlers();
  // The second press of a double click arrives as the double click itself.
  if (button.button == SDL_BUTTON_LEFT && button.clicks % 2 == 0) {
    if (handlers.DblClick) handlers.DblClick(button.x, button.y);
  } else if (handlers.MouseDown) {
    handlers.MouseDown(ButtonOf(button.button), button.x, button.y);
  }
}

// The game's own keys, pressed, not repeated. F12 stays the browser's (its developer tools).
void HandleKeyDown(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0 || WindowHandlers().KeyDown == nullptr) return;
  const SDL_Keycode code = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (code == SDLK_F11)
    WindowHandlers().KeyDown(TKey::F11);
  else if (code == SDLK_m && !alt)
    WindowHandlers().KeyDown(TKey::M);
  else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && alt)
    WindowHandlers().KeyDown(TKey::AltEnter);
}

void HandleWindowEvent(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_EXPOSED && WindowHandlers().Paint) WindowHandlers().Paint();
  if (window.event == SDL_WINDOWEVENT_CLOSE) RequestTerminate();
}

}  // namespace

std::int32_t NowMs() { return scripted ? scripted->now : RealMs(); }

void UseScriptedClock(std::function<void()> pump, int speed, std::int32_t time) {
  scripted = TScriptedClock{std::move(pump), speed < 1 ? 1 : speed, time, time, SDL_GetTicks64()};
}

void SkipScriptedClockTo(std::int32_t time) {
  if (scripted && time > scripted->now) scripted->now = time;
}

// Scripted input may come at any millisecond, so every pass of a replay moves its clock by exactly one.
void AdvanceScriptedClock() {
  if (scripted) ++scripted->now;
}

bool ScriptedPassDue() {
  if (!scripted) return false;
  const Uint64 due = scripted->realStart + static_cast<Uint64>((scripted->now - scripted->start) / scripted->speed);
  return due <= SDL_GetTicks64();
}

void PumpMessages() {
  RestoreCaptionWhenDue();
  std::optional<TPoint> pendingMove;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        RequestTerminate();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_MOUSEMOTION:
        if (!scripted) pendingMove = TPoint{event.motion.x, event.motion.y};
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (scripted) break;  // a replay's input comes from its script alone
        FlushMove(pendingMove);
        HandleButtonDown(event.button);
        break;
      case SDL_MOUSEBUTTONUP:
        if (scripted) break;
        FlushMove(pendingMove);
        if (WindowHandlers().MouseUp)
          WindowHandlers().MouseUp(ButtonOf(event.button.button), event.button.x, event.button.y);
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
      default:
        break;
    }
  }
  FlushMove(pendingMove);
  if (scripted && scripted->pump) scripted->pump();
}

bool TerminateRequested() { return terminateRequested; }

void RequestTerminate() { terminateRequested = true; }
