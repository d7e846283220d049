/*
 * Mix interpolates each channel in a straight line; Blend uses it to lay a colour over one stored
 * pixel, skipping points outside the canvas and opacities of zero or less, and capping opacity at
 * 1.
 */
#include "Canvas.h"

#include <algorithm>

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Canvas::Canvas(int width, int height, Rgb ground)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, ground) {}

void Canvas::Blend(int x, int y, Rgb colour, float opacity) {
  if (!Inside(x, y) || opacity <= 0.0f) return;
  Rgb& p = At(x, y);
  p = Mix(p, colour, std::min(opacity, 1.0f));
}
