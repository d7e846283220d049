#include "engine/DrelHalo.h"

#include <algorithm>

#include "engine/Assert.h"

namespace {

std::uint8_t QuarterToward(std::uint8_t c, std::uint8_t f) { return static_cast<std::uint8_t>((3 * c + f) / 4); }

}  // namespace

void HaloPass(TDrelBitmap& bitmap, const TDrelBitmap& mask, int x, int y, int right) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  DREL_ASSERT(mask.Width() == width && mask.Height() == height, "DrelBmp");
  const TPixel f = bitmap.FontColor;
  const int top = std::max(y - 1, 0);
  const int bottom = std::min(y + bitmap.FontHeight + 2, height);
  const int left = std::max(x - 1, 0);
  const int end = std::min(right, width);
  for (int row = top; row < bottom; ++row) {
    const TPixelRow maskRow = mask.Pixels[row];
    const TPixelRow above = row > 0 ? mask.Pixels[row - 1] : nullptr;
    const TPixelRow below = row + 1 < height ? mask.Pixels[row + 1] : nullptr;
    const TPixelRow out = bitmap.Pixels[row];
    for (int column = left; column < end; ++column) {
      if (SamePixel(maskRow[column], PixelWhite)) continue;  // fully covered: as the canvas drew it
      // Each neighbour not black in the mask (above, below, left, right) draws the pixel a quarter
      // of the way toward the font colour, one after another.
      int toward = 0;
      if (above != nullptr && !SamePixel(above[column], PixelBlack)) ++toward;
      if (below != nullptr && !SamePixel(below[column], PixelBlack)) ++toward;
      if (column > 0 && !SamePixel(maskRow[column - 1], PixelBlack)) ++toward;
      if (column + 1 < width && !SamePixel(maskRow[column + 1], PixelBlack)) ++toward;
      TPixel& p = out[column];
      for (; toward > 0; --toward)
        p = {QuarterToward(p.Blue, f.Blue), QuarterToward(p.Green, f.Green), QuarterToward(p.Red, f.Red)};
    }
  }
}
