// The pixel memory of a 24-bit bitmap: top-down rows of Pixel24 with no padding between rows.
#pragma once

#include <vector>

#include "platform/Pixel24.h"

// No bitmap of the game may be wider than this many columns.
inline constexpr int kMaxRasterWidth = 40'000'000;

class Raster {
 public:
  // Called by every bitmap at creation: an empty 0 x 0 raster.
  Raster() = default;
  // Called by tests and readers that know the size up front; the pixels are black.
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Called when a bitmap changes size; the content is not kept, every pixel becomes black.
  // Sizes must lie within 0..kMaxRasterWidth (width) and be non-negative (height).
  void Resize(int width, int height);

  // Called by drawing code for direct pixel access; row 0 is the top row, y in 0..Height()-1.
  Pixel24* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  const Pixel24* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }

  // Called by presenters and writers that want the whole frame as bytes (blue, green, red, rows top-down).
  const Pixel24* Data() const { return pixels_.data(); }

  friend bool operator==(const Raster&, const Raster&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel24> pixels_;
};
