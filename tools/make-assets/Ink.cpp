/*
 * Turns coverage masks into paint. Wash lays ink whose opacity is broken up by slow blotch noise
 * and fine grain noise, optionally strengthened near the mask's rim and scaled by a shade
 * function. Fill lays flat colour weighted by coverage. AddDryBrush builds coverage along a
 * polyline, narrowing the stroke and letting it run dry toward its end.
 */
#include "Ink.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

void Wash(Canvas& canvas, const Mask& mask, const WashStyle& style) {
  // The fine noise uses a seed derived from the same seed, so the two fields differ yet are
  // reproduced for a given style.
  ValueNoise slow(style.seed), fine(style.seed ^ 0x5bd1e995u);
  const bool rimmed = style.rim > 0.0f;
  // The blurred copy is built only when a rim is wanted; otherwise it stays an empty mask that is
  // never read.
  Mask blur = rimmed ? mask.Blurred(3) : Mask(0, 0, 0, 0, 0, 0);
  for (int y = mask.Top(); y < mask.Bottom(); ++y)
    for (int x = mask.Left(); x < mask.Right(); ++x) {
      float c = mask.At(x, y);
      if (c <= 0.0f) continue;
      float a = style.opacity;
      if (style.blotch > 0.0f) a *= 1.0f - style.blotch * static_cast<float>(slow.Fractal(x, y, 48.0, 3));
      if (style.grain > 0.0f) a *= 1.0f - style.grain * static_cast<float>(fine.Fractal(x, y, 2.5, 2));
      // Coverage above its blurred value marks the mask's edge: with c = 1 and a blur of 0.6, the
      // rim adds 0.4 × rim.
      if (rimmed) a += style.rim * std::max(0.0f, c - blur.At(x, y));
      if (style.shade) a *= style.shade(x, y);
      canvas.Blend(x, y, style.ink, std::clamp(a, 0.0f, 1.0f) * c);
    }
}

void Fill(Canvas& canvas, const Mask& mask, Rgb colour, float opacity) {
  for (int y = mask.Top(); y < mask.Bottom(); ++y)
    for (int x = mask.Left(); x < mask.Right(); ++x) canvas.Blend(x, y, colour, mask.At(x, y) * opacity);
}

void AddDryBrush(Mask& mask, const Path& path, double radius, std::uint32_t seed, double dryness) {
  if (path.size() < 2) return;
  ValueNoise hairs(seed);
  double total = 0;
  // The whole path's length is summed first, so progress runs from 0 to 1 over the entire stroke,
  // not per segment.
  for (std::size_t i = 1; i < path.size(); ++i)
    total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  double walked = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    Vec2 a = path[i - 1], b = path[i];
    double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length <= 0) continue;
    int x0 = std::max(mask.Left(), static_cast<int>(std::floor(std::min(a.x, b.x) - radius - 1)));
    int x1 = std::min(mask.Right(), static_cast<int>(std::ceil(std::max(a.x, b.x) + radius + 1)));
    int y0 = std::max(mask.Top(), static_cast<int>(std::floor(std::min(a.y, b.y) - radius - 1)));
    int y1 = std::min(mask.Bottom(), static_cast<int>(std::ceil(std::max(a.y, b.y) + radius + 1)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
        double t = std::clamp((px * dx + py * dy) / (length * length), 0.0, 1.0);
        double along = walked + t * length;
        double across = (px * -dy + py * dx) / length;  // signed distance from the stroke's spine
        double progress = along / total;
        // the brush is lifted toward the end: it narrows and runs dry
        double r = radius * (1.0 - 0.45 * progress * progress);
        double edge = std::clamp(r - std::abs(across) + 0.5, 0.0, 1.0);
        if (edge <= 0) continue;
        // each hair leaves a long streak (slow along the stroke, quick across it)
        double ink = hairs.Fractal(along * 0.6, across * 7.0, 18.0, 2);
        double outer = std::abs(across) / r;
        double threshold = dryness * (0.45 + 0.3 * progress + 0.4 * outer * outer);
        // Coverage ramps over 0.08 of noise around the threshold: noise equal to the threshold
        // gives 0.5.
        double cover = std::clamp((ink - threshold) / 0.08 + 0.5, 0.0, 1.0);
        mask.Cover(x, y, static_cast<float>(cover * edge));
      }
    walked += length;
  }
}
