// The game's window on SDL: a fixed 600 x 450 picture, shown at a whole-number scale (the largest
// that fits the desktop comfortably, unless the player chose one), or in full screen centred with
// black around it; mouse positions come back in the picture's own pixels.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/PaintBox.h"
#include "platform/Window.h"
#include "platform/sdl/SdlWindowState.h"

namespace {

// Shows finished frames through a streaming texture of the back buffer's own byte order.
class SdlPresenter final : public FramePresenter {
 public:
  void Show(const Raster& surface) override;
};

struct TSdlWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SdlPresenter presenter;
  TWindowOptions options;
  int boardWidth = 0;
  int boardHeight = 0;
  std::string caption;
  Uint64 captionUntil = 0;  // a passing caption shows until then; 0: none
};

TSdlWindow sdl;

// The board's place in what the renderer really draws on, which is what the mouse points at too.
TBoardPlacement Placement() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(sdl.renderer, &width, &height);
  return PlaceBoard(width, height, sdl.boardWidth, sdl.boardHeight);
}

void SdlPresenter::Show(const Raster& surface) {
  if (sdl.texture == nullptr) return;
  SDL_UpdateTexture(sdl.texture, nullptr, surface.Data(), surface.Width() * 3);
  RepresentLastFrame();
}

// The largest whole scale whose window leaves room for the desktop's panels and the frame.
int ComfortableScale(int width, int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int byWidth = usable.w * 9 / 10 / width;
  const int byHeight = usable.h * 9 / 10 / height;
  return std::max(1, std::min(byWidth, byHeight));
}

// Without a desktop SDL falls back to drivers that draw nowhere; a player would face a game that
// runs unseen. Those count only when asked for by name (as the tests do).
bool ShowsOnAScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool nowhere = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  return !nowhere || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

bool Fail(std::string& error, const char* what) {
  error = std::string(what) + ": " + SDL_GetError();
  CloseGameWindow();
  return false;
}

}  // namespace

bool OpenGameWindow(const std::string& captionUtf8, int width, int height, std::string& error) {
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "500");
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A 600 x 450 frame, copied whole a few times a second, needs no graphics driver: drawing it
  // in software keeps the GL and shader compiler libraries (90 MB and a third of a second at
  // start) out of the process. The environment can still ask for another driver.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, "no display");
  if (!ShowsOnAScreen()) {
    error = "no display to show the window on: start the game from a desktop, or set DISPLAY";
    CloseGameWindow();
    return false;
  }
  const int scale = sdl.options.Scale > 0 ? sdl.options.Scale : ComfortableScale(width, height);
  sdl.boardWidth = width;
  sdl.boardHeight = height;
  sdl.caption = captionUtf8;
  sdl.window = SDL_CreateWindow(captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                                height * scale, sdl.options.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (sdl.window == nullptr) return Fail(error, "cannot open the window");
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
  if (sdl.renderer == nullptr) return Fail(error, "cannot draw in the window");
  sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (sdl.texture == nullptr) return Fail(error, "cannot make the window's picture");
  // The client area starts white; from the first frame on, what lies around the board is black.
  SDL_SetRenderDrawColor(sdl.renderer, 255, 255, 255, 255);
  SDL_RenderClear(sdl.renderer);
  SDL_RenderPresent(sdl.renderer);
  SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
  return true;
}

void SetWindowOptions(const TWindowOptions& options) { sdl.options = options; }

void SetFullScreen(bool fullScreen) {
  sdl.options.FullScreen = fullScreen;
  if (sdl.window == nullptr) return;
  SDL_SetWindowFullscreen(sdl.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  RepresentLastFrame();
}

bool FullScreen() { return sdl.options.FullScreen; }

void ShowCaptionFor(const std::string& textUtf8, int milliseconds) {
  if (sdl.window == nullptr) return;
  SDL_SetWindowTitle(sdl.window, textUtf8.c_str());
  sdl.captionUntil = SDL_GetTicks64() + static_cast<Uint64>(milliseconds);
}

void RestoreCaptionWhenDue() {
  if (sdl.captionUntil == 0 || SDL_GetTicks64() < sdl.captionUntil) return;
  sdl.captionUntil = 0;
  SDL_SetWindowTitle(sdl.window, sdl.caption.c_str());
}

TBoardPoint SdlBoardPoint(int x, int y) { return ToBoard(Placement(), x, y); }

bool GameTakesF12() { return true; }

void RepresentLastFrame() {
  if (sdl.texture == nullptr) return;
  const TBoardPlacement placement = Placement();
  const SDL_Rect board{placement.Left, placement.Top, sdl.boardWidth * placement.Scale,
                       sdl.boardHeight * placement.Scale};
  SDL_RenderClear(sdl.renderer);
  SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &board);
  SDL_RenderPresent(sdl.renderer);
}

void CloseGameWindow() {
  if (sdl.texture) SDL_DestroyTexture(sdl.texture);
  if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
  if (sdl.window) SDL_DestroyWindow(sdl.window);
  sdl.texture = nullptr;
  sdl.renderer = nullptr;
  sdl.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

FramePresenter* GameWindowPresenter() { return sdl.texture ? &sdl.presenter : nullptr; }

void ShowMessageBox(const std::string& titleUtf8, const std::string& textUtf8) {
  std::fprintf(stderr, "[%s] %s\n", titleUtf8.c_str(), textUtf8.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, titleUtf8.c_str(), textUtf8.c_str(), sdl.window);
}
