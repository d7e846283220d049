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
  const int neighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // above, below, left, right
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < end; ++column) {
      if (SamePixel(mask.Pixels[row][column], PixelWhite)) continue;  // fully covered: as the canvas drew it
      TPixel& p = bitmap.Pixels[row][column];
      for (const auto& [dx, dy] : neighbours) {
        int nx = column + dx;
        int ny = row + dy;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        if (SamePixel(mask.Pixels[ny][nx], PixelBlack)) continue;
        p = {QuarterToward(p.Blue, f.Blue), QuarterToward(p.Green, f.Green), QuarterToward(p.Red, f.Red)};
      }
    }
  }
}
