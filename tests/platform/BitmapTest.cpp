/*
 * Checks Bitmap's brush rules: a clear brush fills nothing, setting a colour makes the brush solid
 * again, and text drawn with a solid brush fills its character cells while a clear brush marks
 * only glyph pixels. Each test starts from WhiteBitmap, so any pixel that is not white was drawn
 * by the step under test.
 */
#include <gtest/gtest.h>

#include "platform/Bitmap.h"

namespace {

constexpr Pixel24 kWhite{255, 255, 255};

Bitmap WhiteBitmap(int width, int height) {
  Bitmap bitmap;
  bitmap.Resize(width, height);
  bitmap.SetBrushColour(kWhite);
  bitmap.FillRect({0, 0, width, height});
  return bitmap;
}

TEST(Bitmap, ClearBrushFillsNothing) {
  Bitmap bitmap = WhiteBitmap(4, 4);
  bitmap.SetBrushColour({1, 2, 3});
  bitmap.SetBrushClear();
  bitmap.FillRect({0, 0, 4, 4});
  EXPECT_EQ(bitmap.Surface().Row(2)[2], kWhite);
  bitmap.SetBrushColour({1, 2, 3});  // a colour makes the brush solid again
  // The right and bottom edges are exclusive: {1, 1, 3, 3} paints (2, 2) but leaves (3, 3) white.
  bitmap.FillRect({1, 1, 3, 3});
  EXPECT_EQ(bitmap.Surface().Row(2)[2], (Pixel24{1, 2, 3}));
  EXPECT_EQ(bitmap.Surface().Row(3)[3], kWhite);
}

// With a solid brush the text's cells are filled first: its advance wide and its height high.
TEST(Bitmap, SolidBrushTextFillsItsCells) {
  Bitmap bitmap = WhiteBitmap(60, 40);
  bitmap.SetFontHeight(16);
  bitmap.SetBrushColour({9, 9, 9});
  bitmap.TextOut(10, 5, "ab");
  const Raster& s = bitmap.Surface();
  EXPECT_EQ(s.Row(5)[10], (Pixel24{9, 9, 9}));
  // Font height 16 from y = 5 fills rows 5 to 20, and "ab" fills columns 10 to 25, so row 21 and
  // column 26 stay white.
  EXPECT_EQ(s.Row(20)[25], (Pixel24{9, 9, 9}));
  EXPECT_EQ(s.Row(21)[25], kWhite);
  EXPECT_EQ(s.Row(5)[26], kWhite);
  EXPECT_EQ(s.Row(4)[10], kWhite);
}

TEST(Bitmap, ClearBrushTextTouchesOnlyGlyphs) {
  Bitmap bitmap = WhiteBitmap(60, 40);
  bitmap.SetFontHeight(16);
  bitmap.SetBrushClear();
  bitmap.TextOut(10, 5, "ab");
  EXPECT_EQ(bitmap.Surface().Row(5)[10], kWhite);
  int inked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) inked += bitmap.Surface().Row(y)[x] != kWhite;
  EXPECT_GT(inked, 20);
}

}  // namespace
