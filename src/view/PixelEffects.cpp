/*
 * Implements the fixed pixel effects. Each one is a lambda passed to ForEachPixel, and most of
 * them also use ForEachByte to combine each byte with a colour byte.
 */
#include "view/PixelEffects.h"

void LightenTowardWhite(TDrelBitmap& bitmap) {
  // (c + 765) / 4 maps 0 to 191 and 255 to 255.
  ForEachPixel(bitmap, kScreenRect,
               [](TPixel& p) { ForEachByte(p, PixelWhite, [](int c, int) { return (c + 765) / 4; }); });
}

void TintCompanion(TDrelBitmap& bitmap) {
  // Covers the whole bitmap, whatever its size.
  ForEachPixel(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, [](TPixel& p) {
    if (SamePixel(p, PixelWhite)) return;
    p.Green = static_cast<std::uint8_t>(p.Green * 3 / 4);
    p.Red = static_cast<std::uint8_t>(p.Red * 3 / 4);
  });
}

void TintStatusBand(TDrelBitmap& bitmap, const TCardRect& rect, TPixel colour) {
  ForEachPixel(bitmap, rect, [colour](TPixel& p) {
    // A white band under black text: (765 + 0 + 64) / 4 = 207. Under a colour byte of 255 the
    // result is (765 + 191 + 64) / 4 = 255.
    ForEachByte(p, colour, [](int b, int c) { return (3 * b + 3 * c / 4 + 64) / 4; });
  });
}

void HighlightCard(TDrelBitmap& bitmap, const TCardRect& rect) {
  ForEachPixel(bitmap, rect, [](TPixel& p) {
    p.Blue = static_cast<std::uint8_t>(p.Blue * 7 / 8);
    p.Green = static_cast<std::uint8_t>(p.Green * 7 / 8);
    // Blue and green lose an eighth, and red goes to full.
    p.Red = 255;
  });
}

void BlendHalfway(TDrelBitmap& bitmap, const TCardRect& rect, TPixel colour) {
  ForEachPixel(bitmap, rect, [colour](TPixel& p) { ForEachByte(p, colour, [](int b, int c) { return (b + c) / 2; }); });
}

void ReddenAll(TDrelBitmap& bitmap) {
  ForEachPixel(bitmap, kScreenRect, [](TPixel& p) { p.Red = 255; });
}

void FillPixels(TDrelBitmap& bitmap, const TCardRect& rect, TPixel colour) {
  ForEachPixel(bitmap, rect, [colour](TPixel& p) { p = colour; });
}
