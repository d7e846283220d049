/*
 * Canvas drawing onto the bitmap's raster, where a clear brush paints nothing.
 */
#include "platform/Bitmap.h"

#include "platform/SjisLiteral.h"

Bitmap::Bitmap() : font_{"ＭＳ ゴシック"_sj, 20, false, Pixel24{0, 0, 0}} {}

void Bitmap::FillRect(PixelRect rect) {
  if (!brushClear_) ::FillRect(surface_, rect, brushColour_);
}

void Bitmap::TextOut(int x, int y, std::string_view text) {
  // The background box is the text's width by the font height.
  if (!brushClear_) ::FillRect(surface_, {x, y, x + TextWidth(text, font_), y + font_.Height}, brushColour_);
  DrawText(surface_, x, y, text, font_);
}
