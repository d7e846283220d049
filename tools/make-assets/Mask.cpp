/*
 * Keeps a coverage value per pixel for a box cut to the canvas: shape code writes into it by
 * union, and ink code reads it and blurs it. Reads outside the box give 0 and writes outside are
 * dropped, so callers need no bounds checks.
 */
#include "Mask.h"

#include <algorithm>

// right_ and bottom_ are clamped from left_ and top_ upward, so the box is never negative; on a
// canvas 100 wide, x0 = 150 gives left and right both 100, an empty box.
Mask::Mask(int canvasWidth, int canvasHeight, int x0, int y0, int x1, int y1)
    : canvasWidth_(canvasWidth),
      canvasHeight_(canvasHeight),
      left_(std::clamp(x0, 0, canvasWidth)),
      top_(std::clamp(y0, 0, canvasHeight)),
      right_(std::clamp(x1, left_, canvasWidth)),
      bottom_(std::clamp(y1, top_, canvasHeight)),
      coverage_(static_cast<std::size_t>(right_ - left_) * static_cast<std::size_t>(bottom_ - top_), 0.0f) {}

float Mask::At(int x, int y) const { return Holds(x, y) ? coverage_[Index(x, y)] : 0.0f; }

void Mask::Cover(int x, int y, float coverage) {
  if (!Holds(x, y)) return;
  float& c = coverage_[Index(x, y)];
  // Union by maximum, capped at 1: a weaker or negative coverage never lowers a pixel already
  // covered.
  c = std::max(c, std::min(coverage, 1.0f));
}

void Mask::Scale(int x, int y, float factor) {
  if (Holds(x, y)) coverage_[Index(x, y)] *= factor;
}

Mask Mask::Blurred(int radius) const {
  // The result is grown by radius on every side (then recut to the canvas), so ink spreading past
  // the shape is kept.
  Mask wide(canvasWidth_, canvasHeight_, left_ - radius, top_ - radius, right_ + radius, bottom_ + radius);
  const int w = wide.right_ - wide.left_, h = wide.bottom_ - wide.top_;
  const float span = 2.0f * radius + 1.0f;
  // horizontal then vertical running sums
  std::vector<float> rows(static_cast<std::size_t>(w) * h, 0.0f);
  for (int y = wide.top_; y < wide.bottom_; ++y) {
    float sum = 0.0f;
    for (int x = wide.left_ - radius; x < wide.right_ + radius; ++x) {
      // The window at x spans x - radius to x + radius: each step adds the pixel entering and
      // drops the one leaving. The loop starts radius early so the window is full at the first
      // written pixel.
      sum += At(x + radius, y) - At(x - radius - 1, y);
      if (x >= wide.left_ && x < wide.right_)
        rows[static_cast<std::size_t>(y - wide.top_) * w + (x - wide.left_)] = sum / span;
    }
  }
  auto row = [&](int x, int y) {
    if (y < wide.top_ || y >= wide.bottom_) return 0.0f;
    return rows[static_cast<std::size_t>(y - wide.top_) * w + (x - wide.left_)];
  };
  for (int x = wide.left_; x < wide.right_; ++x) {
    float sum = 0.0f;
    for (int y = wide.top_ - radius; y < wide.bottom_ + radius; ++y) {
      sum += row(x, y + radius) - row(x, y - radius - 1);
      // Both passes divide by span, so each pixel ends as the mean of a (2r + 1) square; radius 0
      // copies the mask.
      if (y >= wide.top_ && y < wide.bottom_) wide.coverage_[wide.Index(x, y)] = sum / span;
    }
  }
  return wide;
}
