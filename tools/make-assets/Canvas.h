// A picture being painted: floating-point RGB (0 to 255 per channel) so layers of thin wash add up
// without rounding; quantised to bytes only when written out.
#pragma once

#include <vector>

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// Straight interpolation from a toward b by t (0 keeps a, 1 gives b).
Rgb Mix(Rgb a, Rgb b, float t);

class Canvas {
 public:
  Canvas(int width, int height, Rgb ground);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgb& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Lays colour over the pixel with the given opacity (0 to 1).
  void Blend(int x, int y, Rgb colour, float opacity);

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};
