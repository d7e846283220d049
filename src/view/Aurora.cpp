#include "engine/Assert.h"
#include "engine/Random.h"
#include "view/Layout.h"
#include "view/Pictures.h"
#include "view/UnitPaint.h"

namespace {

constexpr int kStripWidth = 100;

void DarkenByOne(int& value) {
  if (value > 0) --value;
}

}  // namespace

// Each column starts at the colour in the bottom row and loses one step per row upward unless a
// draw of 0-99 plus the rate reaches 100: rate 0 darkens every row, 100 or more none.
void PaintAurora(int red, int green, int blue, int rate) {
  for (int value : {red, green, blue, rate}) DREL_ASSERT(value >= 0 && value <= 255, "UnitPaint");
  TDrelBitmap& strip = *Pictures().AuroraStrip;
  DREL_ASSERT(strip.Width() == kStripWidth, "UnitPaint");
  DREL_ASSERT(strip.Height() == RectHeight(kStoryUpperRect), "UnitPaint");
  for (int c = 0; c < kStripWidth; ++c) {
    int r = red;
    int g = green;
    int b = blue;
    for (int y = strip.Height() - 1; y >= 0; --y) {
      strip.Pixels[static_cast<std::size_t>(y)][c] = MakePixel(r, g, b);
      if (RandomInt(100) + rate < 100) {
        DarkenByOne(r);
        DarkenByOne(g);
        DarkenByOne(b);
      }
    }
  }
}
