#include "platform/sdl/SdlEvents.h"

#include <functional>
#include <optional>
#include <utility>

#include "platform/Clock.h"
#include "platform/ScriptedClock.h"
#include "platform/Window.h"
#include "platform/sdl/SdlWindowState.h"

namespace {

bool terminateRequested = false;

// The clock of a replay shown in the window: virtual time, kept from running ahead of real time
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

TMouseButton ButtonOf(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_RIGHT) return TMouseButton::Right;
  if (sdlButton == SDL_BUTTON_MIDDLE) return TMouseButton::Middle;
  return TMouseButton::Left;
}

// The window system hands over only the latest position between two button events, so a flood
// of motion events costs one hover check.
void FlushMove(std::optional<TBoardPoint>& pendingMove) {
  if (pendingMove && WindowHandlers().MouseMove) WindowHandlers().MouseMove(pendingMove->X, pendingMove->Y);
  pendingMove.reset();
}

void HandleButtonDown(const SDL_MouseButtonEvent& button) {
  const TWindowHandlers& handlers = WindowHandlers();
  const TBoardPoint at = SdlBoardPoint(button.x, button.y);
  // The second press of a double click arrives as the double click itself.
  if (button.button == SDL_BUTTON_LEFT && button.clicks % 2 == 0) {
    if (handlers.DblClick) handlers.DblClick(at.X, at.Y);
  } else if (handlers.MouseDown) {
    handlers.MouseDown(ButtonOf(button.button), at.X, at.Y);
  }
}

// Only the game's own keys reach it, pressed, not repeated: Alt and F10 alone reach nothing.
void HandleKeyDown(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0 || WindowHandlers().KeyDown == nullptr) return;
  const SDL_Keycode code = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (code == SDLK_F11)
    WindowHandlers().KeyDown(TKey::F11);
  else if (code == SDLK_F12 && GameTakesF12())
    WindowHandlers().KeyDown(TKey::F12);
  else if (code == SDLK_m && !alt)
    WindowHandlers().KeyDown(TKey::M);
  else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && alt)
    WindowHandlers().KeyDown(TKey::AltEnter);
}

void HandleWindowEvent(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_EXPOSED && WindowHandlers().Paint) WindowHandlers().Paint();
  if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RepresentLastFrame();
  if (window.event == SDL_WINDOWEVENT_CLOSE) RequestTerminate();
}

}  // namespace

std::int32_t NowMs() { return scripted ? scripted->now : RealMs(); }

bool AdvanceScriptedClock() {
  if (!scripted) return false;
  ++scripted->now;
  return true;
}

Uint64 ScriptedClockRealDue() {
  return scripted->realStart + static_cast<Uint64>((scripted->now - scripted->start) / scripted->speed);
}

void UseScriptedClock(std::function<void()> pump, int speed, std::int32_t time) {
  scripted = TScriptedClock{std::move(pump), speed < 1 ? 1 : speed, time, time, SDL_GetTicks64()};
}

void SkipScriptedClockTo(std::int32_t time) {
  if (scripted && time > scripted->now) scripted->now = time;
}

void PumpMessages() {
  RestoreCaptionWhenDue();
  std::optional<TBoardPoint> pendingMove;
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
        if (!scripted) pendingMove = SdlBoardPoint(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (scripted) break;  // a replay's input comes from its script alone
        FlushMove(pendingMove);
        HandleButtonDown(event.button);
        break;
      case SDL_MOUSEBUTTONUP:
        if (scripted) break;
        FlushMove(pendingMove);
        if (WindowHandlers().MouseUp) {
          const TBoardPoint at = SdlBoardPoint(event.button.x, event.button.y);
          WindowHandlers().MouseUp(ButtonOf(event.button.button), at.X, at.Y);
        }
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
