/*
 * Turns a floating-point canvas into the bytes of a 24-bit BMP by rounding each channel to a byte,
 * copying pixels row by row into a raster and handing that raster to EncodeBmp24.
 */
#include "Bmp.h"

#include <algorithm>
#include <cmath>

#include "platform/BmpWriter.h"
#include "platform/Raster.h"

namespace {

// Rounds first and clamps after, so 255.6 becomes 255 and -0.4 becomes 0.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Pixel8 Quantise(Rgb colour) { return {Byte(colour.r), Byte(colour.g), Byte(colour.b)}; }

std::vector<std::uint8_t> BmpBytes(const Canvas& canvas) {
  Raster picture(canvas.Width(), canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y) {
    Pixel24* row = picture.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      const Pixel8 p = Quantise(canvas.At(x, y));
      // Channels go in blue, green, red order, the order BMP stores them.
      row[x] = Pixel24{p.b, p.g, p.r};
    }
  }
  return EncodeBmp24(picture);  // the game's own writer
}
