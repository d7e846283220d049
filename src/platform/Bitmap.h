// A 24-bit off-screen bitmap with a canvas: a font, a brush, text output and rectangle fills.
#pragma once

#include <string>
#include <string_view>

#include "platform/Raster.h"
#include "platform/RasterOps.h"
#include "platform/TextRenderer.h"

class Bitmap {
 public:
  // Called when a bitmap is made: 0 x 0, font "ＭＳ ゴシック" 20 px regular black, brush solid white.
  Bitmap();

  int Width() const { return surface_.Width(); }
  int Height() const { return surface_.Height(); }

  // Called when the bitmap changes size: the content is not kept (all black).
  void Resize(int width, int height) { surface_.Resize(width, height); }
  // Called when a picture has been read: the bitmap takes its size and pixels.
  void Assign(Raster&& picture) { surface_ = std::move(picture); }

  // Called for row access and raster copies.
  Raster& Surface() { return surface_; }
  const Raster& Surface() const { return surface_; }

  // Called by whoever sets the canvas font.
  void SetFontName(std::string_view name) { font_.Name = name; }
  void SetFontHeight(int height) { font_.Height = height; }
  void SetFontBold(bool bold) { font_.Bold = bold; }
  void SetFontColour(Pixel24 colour) { font_.Colour = colour; }
  const TextFont& Font() const { return font_; }

  // Called before a fill: a brush colour makes the brush solid again, as on the platform's canvas.
  void SetBrushColour(Pixel24 colour) {
    brushColour_ = colour;
    brushClear_ = false;
  }
  // Called before text that must not paint a background box.
  void SetBrushClear() { brushClear_ = true; }
  bool BrushClear() const { return brushClear_; }

  // Called to fill a rectangle with the brush colour (right and bottom exclusive); a clear brush fills nothing.
  void FillRect(PixelRect rect);

  // Called to draw text with its first cell's top-left corner at (x, y). With a solid brush the text's
  // cells (its advance wide, its height high) are first filled with the brush colour.
  void TextOut(int x, int y, std::string_view text);

 private:
  Raster surface_;
  TextFont font_;
  Pixel24 brushColour_{255, 255, 255};
  bool brushClear_ = false;
};
