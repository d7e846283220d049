/*
 * Draws the text halo in two phases. HaloDots scans the mask around the text and records, for each
 * pixel not fully covered, how many of its four neighbours the mask shows touched. PullHalo then
 * moves those bitmap pixels toward the font colour through a table built once per call. Dot rows
 * are stored relative to the text's y, so a list applies at whatever y PullHalo is given.
 */
#include "engine/DrelHalo.h"

#include <algorithm>
#include <array>

#include "engine/Assert.h"

namespace {

constexpr int kMostPulls = 4;  // one for each neighbour

// Integer division truncates: c = 0 toward f = 255 gives 63, and c = 200 toward f = 0 gives 150.
std::uint8_t QuarterToward(std::uint8_t c, std::uint8_t f) { return static_cast<std::uint8_t>((3 * c + f) / 4); }

}  // namespace

void HaloPass(TDrelBitmap& bitmap, const TDrelBitmap& mask, int x, int y, int right) {
  DREL_ASSERT(mask.Width() == bitmap.Width() && mask.Height() == bitmap.Height(), "DrelBmp");
  PullHalo(bitmap, HaloDots(mask, x, y, right, bitmap.FontHeight), y);
}

THaloDots HaloDots(const TDrelBitmap& mask, int x, int y, int right, int fontHeight) {
  const int width = mask.Width();
  const int height = mask.Height();
  const int top = std::max(y - 1, 0);
  // Rows y - 1 through y + fontHeight + 1, clipped: for y = 0 and fontHeight 16 in a 480-row
  // bitmap, that is rows 0 to 17.
  const int bottom = std::min(y + fontHeight + 2, height);
  const int left = std::max(x - 1, 0);
  const int end = std::min(right, width);
  THaloDots dots;
  for (int row = top; row < bottom; ++row) {
    const TPixelRow maskRow = mask.Pixels[row];
    const TPixelRow above = row > 0 ? mask.Pixels[row - 1] : nullptr;
    const TPixelRow below = row + 1 < height ? mask.Pixels[row + 1] : nullptr;
    for (int column = left; column < end; ++column) {
      if (SamePixel(maskRow[column], PixelWhite)) continue;  // fully covered: as the canvas drew it
      // Each neighbour not black in the mask (above, below, left, right) pulls the pixel once.
      int pulls = 0;
      if (above != nullptr && !SamePixel(above[column], PixelBlack)) ++pulls;
      if (below != nullptr && !SamePixel(below[column], PixelBlack)) ++pulls;
      if (column > 0 && !SamePixel(maskRow[column - 1], PixelBlack)) ++pulls;
      if (column + 1 < width && !SamePixel(maskRow[column + 1], PixelBlack)) ++pulls;
      // Row is stored as row - y, so the row above the text is -1.
      if (pulls > 0) dots.push_back({column, row - y, pulls});
    }
  }
  return dots;
}

void PullHalo(TDrelBitmap& bitmap, const THaloDots& dots, int y) {
  // Each byte after 1 to 4 pulls, worked out once for the font colour: a line has thousands of dots.
  const TPixel f = bitmap.FontColor;
  std::array<std::array<TPixel, 256>, kMostPulls + 1> pulled;
  for (int c = 0; c < 256; ++c) {
    TPixel p{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c)};
    // Pulls compound: row n of the table holds the value after n successive quarter steps, so 0
    // toward 255 gives 63 after one pull and 111 after two.
    for (int pulls = 1; pulls <= kMostPulls; ++pulls) {
      p = {QuarterToward(p.Blue, f.Blue), QuarterToward(p.Green, f.Green), QuarterToward(p.Red, f.Red)};
      pulled[static_cast<std::size_t>(pulls)][static_cast<std::size_t>(c)] = p;
    }
  }
  for (const THaloDot& dot : dots) {
    TPixel& p = bitmap.Pixels[static_cast<std::size_t>(y + dot.Row)][dot.Column];
    const auto& table = pulled[static_cast<std::size_t>(dot.Pulls)];
    // Each channel is looked up in the same channel of its table entry, since entry c began as a
    // grey of c on all three channels.
    p = {table[p.Blue].Blue, table[p.Green].Green, table[p.Red].Red};
  }
}
