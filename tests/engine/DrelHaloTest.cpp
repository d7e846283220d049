#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrelHalo.h"

namespace {

const TPixel kBackground = MakePixel(100, 150, 200);
const TPixel kFont = MakePixel(255, 10, 40);
// kBackground pulled a quarter toward kFont once, and twice: each byte c becomes (3c + f) div 4 per pull.
const TPixel kOnce = MakePixel(138, 115, 160);
const TPixel kTwice = MakePixel(167, 88, 130);

// Sets the mask from a picture: 'W' fully covered, 'g' partly covered (smoothing grey), anything else empty.
void DrawMask(TDrelBitmap& mask, const std::vector<std::string>& rows) {
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      mask.Pixels[y][x] = rows[y][x] == 'W' ? PixelWhite : rows[y][x] == 'g' ? MakePixel(128, 128, 128) : PixelBlack;
}

void Prepare(TDrelBitmap& bitmap, TDrelBitmap& mask, int width, int height, int fontHeight) {
  bitmap.SetSize(width, height);
  bitmap.Fill(kBackground);
  bitmap.SetFontColor(kFont);
  bitmap.SetFontHeight(fontHeight);
  mask.SetSize(width, height);
}

// Text at (2, 1), 2 pixels high, estimated right edge 7: the scan covers rows 0..4 and columns 1..6.
// Each pixel is pulled once per covered neighbour (digits); fully covered ones ('W') and everything outside
// the scan keep their colour.
TEST(HaloPass, PullsEachPixelOncePerCoveredNeighbour) {
  TDrelBitmap bitmap;
  TDrelBitmap mask;
  Prepare(bitmap, mask, 8, 6, 2);
  DrawMask(mask, {"........",  //
                  ".g......",  //
                  "...W.W..",  //
                  "........",  //
                  "......W.",  //
                  "........"});
  HaloPass(bitmap, mask, 2, 1, 7);
  const std::vector<std::string> pulls = {".1......",  //
                                          "..11.1..",  //
                                          ".11.2.1.",  //
                                          "...1.11.",  //
                                          ".....1..",  //
                                          "........"};
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      char k = pulls[y][x];
      TPixel expected = k == '2' ? kTwice : k == '1' ? kOnce : kBackground;
      EXPECT_TRUE(SamePixel(bitmap.Pixels[y][x], expected)) << "at (" << x << ", " << y << ")";
    }
}

// At (0, 0) the scan starts at row 0 and column 0, and neighbours at -1 are skipped.
TEST(HaloPass, TextAtTheCornerStaysInside) {
  TDrelBitmap bitmap;
  TDrelBitmap mask;
  Prepare(bitmap, mask, 4, 4, 1);
  DrawMask(mask, {"W...", "....", "....", "...."});
  HaloPass(bitmap, mask, 0, 0, 2);
  EXPECT_TRUE(SamePixel(bitmap.Pixels[0][0], kBackground));
  EXPECT_TRUE(SamePixel(bitmap.Pixels[0][1], kOnce));
  EXPECT_TRUE(SamePixel(bitmap.Pixels[1][0], kOnce));
  EXPECT_TRUE(SamePixel(bitmap.Pixels[1][1], kBackground));
}

// A glyph at the bitmap's bottom-right corner: neighbours beyond the width and height are skipped.
TEST(HaloPass, TextAtTheFarEdgeStaysInside) {
  TDrelBitmap bitmap;
  TDrelBitmap mask;
  Prepare(bitmap, mask, 4, 3, 2);
  DrawMask(mask, {"....", "....", "...W"});
  HaloPass(bitmap, mask, 2, 1, 40);
  EXPECT_TRUE(SamePixel(bitmap.Pixels[2][2], kOnce));
  EXPECT_TRUE(SamePixel(bitmap.Pixels[1][3], kOnce));
  EXPECT_TRUE(SamePixel(bitmap.Pixels[2][3], kBackground));
}

TEST(HaloPassDeathTest, MaskOfAnotherSizeIsAProgrammingError) {
  TDrelBitmap bitmap;
  TDrelBitmap mask;
  Prepare(bitmap, mask, 4, 4, 1);
  mask.SetSize(3, 4);
  EXPECT_DEATH(HaloPass(bitmap, mask, 0, 0, 2), "Assertion failure");
}

}  // namespace
