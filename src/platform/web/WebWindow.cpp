// The game's window in the browser: SDL draws the 600 x 450 picture on the page's canvas at its own
// size; the page's style scales the canvas to the browser window, and SDL maps the mouse back
// into the picture's pixels.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/PaintBox.h"
#include "platform/Window.h"
#include "platform/sdl/SdlWindowState.h"

namespace {

// Shows finished frames through a streaming texture of the back buffer's own byte order.
class WebPresenter final : public FramePresenter {
 public:
  void Show(const Raster& surface) override;
};

struct TWebWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  WebPresenter presenter;
  TWindowOptions options;
  std::string caption;
  Uint64 captionUntil = 0;  // a passing caption shows until then; 0: none
};

TWebWindow web;

void WebPresenter::Show(const Raster& surface) {
  if (web.texture == nullptr) return;
  SDL_UpdateTexture(web.texture, nullptr, surface.Data(), surface.Width() * 3);
  SDL_RenderCopy(web.renderer, web.texture, nullptr, nullptr);
  SDL_RenderPresent(web.renderer);
}

bool Fail(std::string& error, const char* what) {
  error = std::string(what) + ": " + SDL_GetError();
  CloseGameWindow();
  return false;
}

}  // namespace

void SetWindowOptions(const TWindowOptions& options) { web.options = options; }

bool OpenGameWindow(const std::string& captionUtf8, int width, int height, std::string& error) {
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "500");
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The frame goes onto a 2D canvas as it is; a GL context would only add a copy.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Only keys typed on the game reach it: the page's keys (reload, the browser's own) keep working.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no canvas to draw on: ") + SDL_GetError();
    return false;
  }
  web.caption = captionUtf8;
  web.window = SDL_CreateWindow(captionUtf8.c_str(), 0, 0, width, height, 0);
  if (web.window == nullptr) return Fail(error, "cannot make the canvas a window");
  web.renderer = SDL_CreateRenderer(web.window, -1, 0);
  if (web.renderer == nullptr) return Fail(error, "cannot draw on the canvas");
  web.texture = SDL_CreateTexture(web.renderer, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (web.texture == nullptr) return Fail(error, "cannot make the canvas's picture");
  SDL_SetRenderDrawColor(web.renderer, 255, 255, 255, 255);
  SDL_RenderClear(web.renderer);
  SDL_RenderPresent(web.renderer);
  if (web.options.FullScreen) SetFullScreen(true);
  return true;
}

void CloseGameWindow() {
  if (web.texture) SDL_DestroyTexture(web.texture);
  if (web.renderer) SDL_DestroyRenderer(web.renderer);
  if (web.window) SDL_DestroyWindow(web.window);
  web.texture = nullptr;
  web.renderer = nullptr;
  web.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

FramePresenter* GameWindowPresenter() { return web.texture != nullptr ? &web.presenter : nullptr; }

// The page's style already centres the canvas at the largest size that fits; full screen hands the
// whole screen to it. Browsers grant it only from a click or key, which is when the game asks.
void SetFullScreen(bool fullScreen) {
  web.options.FullScreen = fullScreen;
  if (fullScreen)
    emscripten_request_fullscreen("#canvas", EM_TRUE);
  else
    emscripten_exit_fullscreen();
}

bool FullScreen() { return web.options.FullScreen; }

void ShowCaptionFor(const std::string& textUtf8, int milliseconds) {
  if (web.window == nullptr) return;
  SDL_SetWindowTitle(web.window, textUtf8.c_str());
  web.captionUntil = SDL_GetTicks64() + static_cast<Uint64>(milliseconds);
}

void RestoreCaptionWhenDue() {
  if (web.captionUntil == 0 || SDL_GetTicks64() < web.captionUntil) return;
  web.captionUntil = 0;
  SDL_SetWindowTitle(web.window, web.caption.c_str());
}

// The browser's own dialog: it blocks the page as a message box blocks a desktop window.
EM_JS(void, ShowAlert, (const char* title, const char* text),
      { window.alert(UTF8ToString(title) + "\n\n" + UTF8ToString(text)); });

void ShowMessageBox(const std::string& titleUtf8, const std::string& textUtf8) {
  ShowAlert(titleUtf8.c_str(), textUtf8.c_str());
}

// SDL gives mouse positions in the canvas's own pixels, which are the board's.
TBoardPoint SdlBoardPoint(int x, int y) { return {x, y}; }

void RepresentLastFrame() {
  if (web.texture == nullptr) return;
  SDL_RenderCopy(web.renderer, web.texture, nullptr, nullptr);
  SDL_RenderPresent(web.renderer);
}

bool GameTakesF12() { return false; }
