// The pixel arithmetic of the board and the story window: each effect works through the row table,
// byte by byte, on the part of a rectangle that lies inside the bitmap.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/DrelBmp.h"
#include "view/Layout.h"

// Calls change(pixel) for every pixel of rect inside the bitmap, rows top to bottom.
template <typename Change>
void ForEachPixel(TDrelBitmap& bitmap, const TCardRect& rect, Change change) {
  const int left = std::max(rect.Left, 0);
  const int right = std::min(rect.Right, bitmap.Width());
  const int top = std::max(rect.Top, 0);
  const int bottom = std::min(rect.Bottom, bitmap.Height());
  for (int y = top; y < bottom; ++y) {
    TPixelRow row = bitmap.Pixels[static_cast<std::size_t>(y)];
    for (int x = left; x < right; ++x) change(row[x]);
  }
}

// Calls change(byte, colourByte) for the three bytes of a pixel.
template <typename Change>
void ForEachByte(TPixel& p, TPixel colour, Change change) {
  p.Blue = static_cast<std::uint8_t>(change(p.Blue, colour.Blue));
  p.Green = static_cast<std::uint8_t>(change(p.Green, colour.Green));
  p.Red = static_cast<std::uint8_t>(change(p.Red, colour.Red));
}

// The background behind everything: three quarters of the way to white.
void LightenTowardWhite(TDrelBitmap& bitmap);
// The companion holding a card for the bin, or ready to upgrade: everything but pure white keeps its
// blue and loses a quarter of its green and red.
void TintCompanion(TDrelBitmap& bitmap);
// A status line's band takes three quarters of its own colour and a wash of the text's.
void TintStatusBand(TDrelBitmap& bitmap, const TCardRect& rect, TPixel colour);
// The card under the mouse, or the dragged one, glows red.
void HighlightCard(TDrelBitmap& bitmap, const TCardRect& rect);
// The close button: every byte halfway toward the colour.
void BlendHalfway(TDrelBitmap& bitmap, const TCardRect& rect, TPixel colour);
// The dead see everything through red.
void ReddenAll(TDrelBitmap& bitmap);
// Every pixel of rect := colour (flashed cards, the story's text area).
void FillPixels(TDrelBitmap& bitmap, const TCardRect& rect, TPixel colour);
