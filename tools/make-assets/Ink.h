// Ink on paper: how a shape's coverage becomes paint. A wash is uneven (slow blotches), grainy
// (the paper's tooth) and darker at its rim where the ink pooled as it dried; a dry brush leaves
// broken bristle marks.
#pragma once

#include <cstdint>
#include <functional>

#include "Canvas.h"
#include "Mask.h"
#include "Shapes.h"

// Per-pixel opacity factor (1 keeps the wash's own opacity).
using Shade = std::function<float(int x, int y)>;

struct WashStyle {
  Rgb ink;
  float opacity = 1.0f;    // at full coverage, before texture
  float blotch = 0.0f;     // 0 to 1: how much slow noise thins the wash
  float grain = 0.0f;      // 0 to 1: how much fine noise thins it
  float rim = 0.0f;        // extra opacity where the wash ends
  std::uint32_t seed = 1;  // the texture's noise
  Shade shade = nullptr;   // a gradient or fade over the wash, or none
};

// Lays the wash over the canvas where the mask covers it.
void Wash(Canvas& canvas, const Mask& mask, const WashStyle& style);

// Plain, even paint with anti-aliased edges.
void Fill(Canvas& canvas, const Mask& mask, Rgb colour, float opacity);

// A dry-brush stroke along the path: separate bristles whose ink breaks up and runs out toward the
// end; radius is the half width of the brush. The marks go into the mask (union).
void AddDryBrush(Mask& mask, const Path& path, double radius, std::uint32_t seed, double dryness);
