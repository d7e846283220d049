// The window's drawing area: a client-size surface that finished frames are copied onto, and whoever
// shows it on screen.
#pragma once

#include <string>

#include "platform/Raster.h"

// Shows the paint box's surface somewhere (a window, later); tests and the headless game need none.
class FramePresenter {
 public:
  virtual ~FramePresenter() = default;
  // Called by the paint box after every frame copied onto it.
  virtual void Show(const Raster& surface) = 0;
};

class PaintBox {
 public:
  // Called by the main form: a width x height surface, white like the window behind it.
  PaintBox(int width, int height);

  // Called by the window code when it can show frames; nullptr stops showing.
  void SetPresenter(FramePresenter* presenter) { presenter_ = presenter; }

  // Called when a bitmap paints itself here: the frame goes to (0, 0), clipped to the surface; whatever the
  // frame does not cover keeps the last frame's pixels. Then the presenter, if any, shows the surface.
  void CopyFrame(const Raster& frame);

  // Called by tests and the headless driver: the last frame as it stands, and how many have been copied.
  const Raster& Surface() const { return surface_; }
  int FramesCopied() const { return framesCopied_; }

  // Called by tests and the headless driver to keep a screenshot: the surface as a 24-bit BMP file.
  bool WriteBmp(const std::string& path, std::string& error) const;

 private:
  Raster surface_;
  FramePresenter* presenter_ = nullptr;
  int framesCopied_ = 0;
};
