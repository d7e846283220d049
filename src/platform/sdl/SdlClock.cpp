// The frame clock's needs on SDL: SDL's millisecond counter, a 1 ms sleep, and the event queue
// turned into the paint box's mouse calls.
#include <SDL.h>

#include <optional>

#include "platform/Clock.h"
#include "platform/Window.h"

namespace {

bool terminateRequested = false;

struct TPoint {
  int x;
  int y;
};

TMouseButton ButtonOf(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_RIGHT) return TMouseButton::Right;
  if (sdlButton == SDL_BUTTON_MIDDLE) return TMouseButton::Middle;
  return TMouseButton::Left;
}

// The window system hands over only the latest position between two button events, so a flood
// of motion events costs one hover check.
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

void HandleWindowEvent(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_EXPOSED && WindowHandlers().Paint) WindowHandlers().Paint();
  if (window.event == SDL_WINDOWEVENT_CLOSE) RequestTerminate();
}

}  // namespace

std::int32_t NowMs() {
  static const Uint64 start = SDL_GetTicks64();
  return static_cast<std::int32_t>((SDL_GetTicks64() - start) & 0x7FFFFFFF);
}

void WaitForEvents(std::int32_t maxMs) { SDL_WaitEventTimeout(nullptr, maxMs < 1 ? 1 : maxMs); }

void PumpMessages() {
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
        pendingMove = TPoint{event.motion.x, event.motion.y};
        break;
      case SDL_MOUSEBUTTONDOWN:
        FlushMove(pendingMove);
        HandleButtonDown(event.button);
        break;
      case SDL_MOUSEBUTTONUP:
        FlushMove(pendingMove);
        if (WindowHandlers().MouseUp)
          WindowHandlers().MouseUp(ButtonOf(event.button.button), event.button.x, event.button.y);
        break;
      default:  // the keyboard among others: the game reads no keys, so Alt and F10 reach nothing
        break;
    }
  }
  FlushMove(pendingMove);
}

bool TerminateRequested() { return terminateRequested; }

void RequestTerminate() { terminateRequested = true; }
