// The game's one window and its mouse. The main form registers its handlers here; the backend that
// the program links (SDL's, or the headless one) opens the window and hands its events to them
// while the frame clock pumps the messages.
#pragma once

#include <string>

class FramePresenter;

enum class TMouseButton { Left, Right, Middle };

// The keys the game listens to; they add comfort and change no rule.
enum class TKey { F11, F12, M, AltEnter };

// What the window's paint box does with its events; client coordinates, origin top-left.
struct TWindowHandlers {
  void (*MouseDown)(TMouseButton button, int x, int y) = nullptr;
  void (*DblClick)(int x, int y) = nullptr;  // takes the place of the second press of a double click
  void (*MouseMove)(int x, int y) = nullptr;
  void (*MouseUp)(TMouseButton button, int x, int y) = nullptr;
  void (*Paint)() = nullptr;  // the window needs its picture again
  void (*KeyDown)(TKey key) = nullptr;  // pressed, not held down
};

// How the window opens: at a whole scale (0: the largest that fits the screen comfortably), or in
// full screen.
struct TWindowOptions {
  int Scale = 0;
  bool FullScreen = false;
};
// Called before the main form opens the window.
void SetWindowOptions(const TWindowOptions& options);

// Called by the main form while it is built, and with no handlers when it is destroyed.
void SetWindowHandlers(const TWindowHandlers& handlers);
// Called by the backends when they hand an event on.
const TWindowHandlers& WindowHandlers();

// Called by the main form: a centred, fixed-size window with a white client area of width x height.
// False with a message when no window can be made (no display, for instance).
bool OpenGameWindow(const std::string& captionUtf8, int width, int height, std::string& error);
// Called when the main form is destroyed.
void CloseGameWindow();
// Called by the main form after opening: what shows finished frames in the window (none headless).
FramePresenter* GameWindowPresenter();

// Full screen shows the board centred at the largest whole scale, black around it; leaving it
// brings the window back as it was.
void SetFullScreen(bool fullScreen);
bool FullScreen();
// The window's title says text for a while, then its own caption again.
void ShowCaptionFor(const std::string& textUtf8, int milliseconds);

// A modal message with an OK button. On the desktop its text also goes to standard error, for a
// player who started the game from a terminal and for whoever reads a test's output.
void ShowMessageBox(const std::string& titleUtf8, const std::string& textUtf8);
