// The drawing surface of the game: a 24-bit off-screen bitmap with a public table of row references, a font,
// text with an optional soft halo, sprites made transparent through a mask, and a copy to the paint box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/HaloMemo.h"
#include "platform/Bitmap.h"
#include "platform/PaintBox.h"
#include "platform/Pixel24.h"

// One pixel: three bytes in memory order blue, green, red.
using TPixel = Pixel24;
// One row of pixels, addressed by column (0 to 40,000,000, the widest a bitmap may be).
using TPixelRow = TPixel*;
// Row references of a bitmap: entry i is row i, row 0 at the top. Valid until the bitmap changes size.
using TPixelTable = std::vector<TPixelRow>;

// The pixel of the given red, green and blue bytes.
constexpr TPixel MakePixel(int red, int green, int blue) {
  return TPixel{static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red)};
}
// The platform colour value of a pixel: red + 256 * green + 65536 * blue.
constexpr std::int32_t PixelToColor(TPixel p) { return p.Red + 256 * p.Green + 65536 * p.Blue; }
constexpr bool SamePixel(TPixel a, TPixel b) { return a == b; }

inline constexpr TPixel PixelBlack = MakePixel(0, 0, 0);
inline constexpr TPixel PixelWhite = MakePixel(255, 255, 255);
inline constexpr TPixel PixelRed = MakePixel(255, 0, 0);
inline constexpr TPixel PixelBlue = MakePixel(0, 0, 255);

// Font style set in one byte. Bold (bit 0) is the only style the game draws.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles FontBold = 0x01;

class TDrelBitmap : private Bitmap {
 public:
  TPixelTable Pixels;                     // row references of the 24-bit pixels
  std::unique_ptr<TDrelBitmap> Mask;      // transparency mask made by MakeMask
  std::unique_ptr<TDrelBitmap> HaloMask;  // work bitmap of the halo, made by SetHalo; holds the last halo worked out
  std::string FontName;                   // the four font copies always equal the canvas font
  bool Halo = false;
  std::int32_t FontHeight = 0;
  TPixel FontColor = PixelBlack;
  TFontStyles FontStyle = 0;

  // A new bitmap is 0 x 0 with font "ＭＳ ゴシック", height 20, bold, black, a clear brush and no halo.
  TDrelBitmap();
  TDrelBitmap(const TDrelBitmap&) = delete;
  TDrelBitmap& operator=(const TDrelBitmap&) = delete;

  using Bitmap::Height;
  using Bitmap::Width;
  // The pixels as one raster, for whoever shows or saves them.
  const Raster& Surface() const { return Bitmap::Surface(); }

  // Loads a picture file (a game file name, "dat\title.bmp"): names ending exactly in ".jpg" or ".jpeg" are
  // read as JPEG, all others as BMP. The bitmap takes the picture's size. result is "【成功】" or an error
  // naming the file; on error the bitmap keeps what it had.
  void LoadPicture(const std::string& fileName, std::string& result);
  // Sets the size, rebuilds the row table and fills the bitmap with white.
  void SetSize(int width, int height);
  // Every pixel := pixel, rows top to bottom.
  void Fill(TPixel pixel);
  // Points Pixels at the current rows (one entry per row).
  void RebuildPixelTable();
  // Builds Mask (white where the bitmap has the key colour, black elsewhere) and blackens the key colour here.
  void MakeMask(TPixel key);
  // Draws the whole bitmap onto target with its top-left corner at (x, y), clipped to the target; with a
  // Mask the key colour shows the target through.
  void DrawOn(TDrelBitmap& target, int x, int y) const;
  // Copies the whole bitmap to the paint box at (0, 0), unchanged.
  void PaintTo(PaintBox& paintBox) const;

  void SetFontName(const std::string& name);
  void SetFontHeight(std::int32_t height);
  void SetFontStyle(TFontStyles style);
  void SetFontColor(TPixel pixel);
  // Text is drawn without a background box.
  void SetBrushClear();
  // Switching on makes HaloMask (if there is none) at the bitmap's size, all white; switching off keeps it.
  void SetHalo(bool on);
  // Draws text with its first cell's top-left corner at (x, y); then, with Halo on, softens its rim.
  void TextOut(int x, int y, const std::string& text);

 private:
  void DrawHalo(int x, int y, const std::string& text);
  // Draws text in white on black into HaloMask, as the halo at (x, y) reads it.
  void DrawHaloMask(int x, int y, const std::string& text, int right);

  THaloMemo haloMemo_;
};
