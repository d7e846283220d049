// The headless window: there is nothing to show; the driver reads the back buffer itself and feeds
// mouse events to the handlers from its script.
#include <cstdio>

#include "platform/Window.h"

bool OpenGameWindow(const std::string&, int, int, std::string&) { return true; }

void CloseGameWindow() {}

FramePresenter* GameWindowPresenter() { return nullptr; }

namespace {

bool fullScreenShown = false;

}  // namespace

void SetWindowOptions(const TWindowOptions& options) { fullScreenShown = options.FullScreen; }

void SetFullScreen(bool fullScreen) { fullScreenShown = fullScreen; }

bool FullScreen() { return fullScreenShown; }

void ShowCaptionFor(const std::string&, int) {}

void ShowMessageBox(const std::string& titleUtf8, const std::string& textUtf8) {
  std::fprintf(stderr, "[%s] %s\n", titleUtf8.c_str(), textUtf8.c_str());
}
