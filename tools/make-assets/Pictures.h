// The game's pictures, painted from shapes, washes and noise.
#pragma once

#include <array>
#include <vector>

#include "Canvas.h"

constexpr int kScreenWidth = 600;
constexpr int kScreenHeight = 450;
constexpr int kCompanionSize = 64;

// Where the board shows the companion: its picture's top-left corner on the background.
constexpr int kCompanionLeft = 531;
constexpr int kCompanionTop = 150;

// The title screen: ink on pure white. The title's flicker turns every non-white pixel of the left
// half into grey streaks, so the left half is drawn as clean shapes on untouched white.
Canvas PaintTitle();

// The board's background: a misty road landscape. The game lightens it three quarters of the way
// to white and writes the message log over its middle, which therefore stays pale and quiet.
Canvas PaintBackground();

// The companion voz: 0 at rest, 1 mouth open, 2 plasma form, 3 plasma form with mouth open.
// Edges are blended over the lightened background where the board shows voz; the rest is the
// transparent colour, given by the top-left pixel.
std::array<Canvas, 4> PaintCompanions(const Canvas& background);

// voz at rest as the desktop icon, drawn afresh at the given size in pixels on a clear ground: each
// pixel's colour, and its opacity from 0 (clear) to 1, row by row.
struct Icon {
  Canvas colour;
  std::vector<float> opacity;
};
Icon PaintIcon(int size);

// The colour of the transparent area of the companion pictures; the creature never uses it.
constexpr Rgb kCompanionKey{255, 0, 255};

// The board's own lightening of the background, byte by byte: (c + 765) / 4.
Canvas Lightened(const Canvas& background);
