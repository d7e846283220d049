// Coverage of a shape (0 to 1 per pixel) over a clipped box of the canvas. Shapes are added by union
// (the larger coverage wins), so overlapping parts of one stroke do not darken twice.
#pragma once

#include <vector>

class Mask {
 public:
  // A mask over the box [x0, x1) x [y0, y1), cut to a canvas of the given size.
  Mask(int canvasWidth, int canvasHeight, int x0, int y0, int x1, int y1);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Right() const { return right_; }
  int Bottom() const { return bottom_; }

  float At(int x, int y) const;
  void Cover(int x, int y, float coverage);
  // Multiplies the coverage of one pixel (for cutting holes and fading).
  void Scale(int x, int y, float factor);

  // Box blur of the given radius, used to find the rim of a wash where the ink pools.
  Mask Blurred(int radius) const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(right_ - left_) +
           static_cast<std::size_t>(x - left_);
  }
  bool Holds(int x, int y) const { return x >= left_ && x < right_ && y >= top_ && y < bottom_; }

  int canvasWidth_, canvasHeight_;
  int left_, top_, right_, bottom_;
  std::vector<float> coverage_;
};
