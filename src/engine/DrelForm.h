// The base window of the game: a fixed client area, centred on the screen, white, that no key
// reaches (the platform's event pump hands the game only the mouse).
#pragma once

#include <string>

class TDrelForm {
 public:
  explicit TDrelForm(std::string captionUtf8);
  virtual ~TDrelForm();
  TDrelForm(const TDrelForm&) = delete;
  TDrelForm& operator=(const TDrelForm&) = delete;

  void SetClientSize(int width, int height);
  // Opens the window, centred, with the client size set and painted white. The window system
  // places a window as it is created, so centring and opening are one step; false with a
  // message when no window can be made (no display, for instance).
  bool CenterOnScreen(std::string& error);

  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }

 private:
  std::string caption_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  bool open_ = false;
};
