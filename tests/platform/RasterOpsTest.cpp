/*
 * Checks the raster operations on small rasters: CopyRaster clipping at each edge, the four byte
 * operations on each channel, CopyRect with a source rectangle partly outside its source, FillRect
 * clipping, and TwoColourMask. Targets are filled first with a background colour, so a pixel that
 * was never written can be told from one that was. A test passes when each pixel equals what the
 * expected overlap or operation gives.
 */
#include <gtest/gtest.h>

#include "platform/RasterOps.h"

namespace {

// No numbered source pixel can equal this, since their blue is always 7.
constexpr Pixel24 kBackground{200, 201, 202};

// A source whose every pixel says where it came from.
Raster NumberedSource(int width, int height) {
  Raster source(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) source.Row(y)[x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7};
  return source;
}

Raster Filled(int width, int height, Pixel24 colour) {
  Raster raster(width, height);
  FillRect(raster, {0, 0, width, height}, colour);
  return raster;
}

struct Placement {
  int x;
  int y;
};

class CopyClipping : public ::testing::TestWithParam<Placement> {};

// Every target pixel under the source shows the matching source pixel; every other pixel is untouched.
TEST_P(CopyClipping, CopiesExactlyTheOverlap) {
  const Placement at = GetParam();
  const Raster source = NumberedSource(4, 3);
  Raster target = Filled(5, 5, kBackground);
  CopyRaster(target, at.x, at.y, source, RasterOp::Copy);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      int sx = x - at.x;
      int sy = y - at.y;
      // At {-2, -1}, target (0, 0) maps to source (2, 1) and is covered; target (2, 0) maps to
      // source x = 4, past the width of 4, so it keeps the background.
      bool covered = sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
      Pixel24 expected = covered ? source.Row(sy)[sx] : kBackground;
      EXPECT_EQ(target.Row(y)[x], expected) << "at (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, CopyClipping,
                         ::testing::Values(Placement{0, 0}, Placement{1, 1}, Placement{-2, -1}, Placement{3, 4},
                                           Placement{-3, 3}, Placement{4, -2}, Placement{5, 0}, Placement{0, -3},
                                           Placement{-10, -10}, Placement{100, 2}));

struct OpCase {
  RasterOp op;
  std::uint8_t expected;  // target 0xCC combined with source 0xAA
};

class RasterOpBytes : public ::testing::TestWithParam<OpCase> {};

TEST_P(RasterOpBytes, CombinesEveryByte) {
  Raster target = Filled(2, 1, {0xCC, 0xCC, 0xCC});
  Raster source = Filled(1, 1, {0xAA, 0xAA, 0xAA});
  // The source goes at x = 1, so the untouched pixel at x = 0 shows that the operation does not
  // spill left.
  CopyRaster(target, 1, 0, source, GetParam().op);
  const std::uint8_t e = GetParam().expected;
  EXPECT_EQ(target.Row(0)[1], (Pixel24{e, e, e}));
  EXPECT_EQ(target.Row(0)[0], (Pixel24{0xCC, 0xCC, 0xCC}));
}

INSTANTIATE_TEST_SUITE_P(FourOps, RasterOpBytes,
                         ::testing::Values(OpCase{RasterOp::Copy, 0xAA}, OpCase{RasterOp::And, 0x88},
                                           OpCase{RasterOp::Or, 0xEE}, OpCase{RasterOp::AndNot, 0x44}));

TEST(RasterOps, ByteOpsTreatTheThreeChannelsApart) {
  Raster target = Filled(1, 1, {0xF0, 0x0F, 0xFF});
  Raster source = Filled(1, 1, {0x3C, 0x3C, 0x00});
  CopyRaster(target, 0, 0, source, RasterOp::AndNot);
  // Per channel, 0xF0 & ~0x3C = 0xC0, 0x0F & ~0x3C = 0x03, and 0xFF & ~0x00 = 0xFF, so no channel
  // borrows from another.
  EXPECT_EQ(target.Row(0)[0], (Pixel24{0xC0, 0x03, 0xFF}));
}

TEST(RasterOps, SourceRectangleOutsideTheSourceIsCutAndShiftsTheTarget) {
  const Raster source = NumberedSource(3, 3);
  Raster target = Filled(4, 4, kBackground);
  // Asks for (-1, -1)..(2, 2): only (0, 0)..(2, 2) exists, and it lands one pixel further in.
  CopyRect(target, 0, 0, source, {-1, -1, 2, 2}, RasterOp::Copy);
  EXPECT_EQ(target.Row(0)[0], kBackground);
  EXPECT_EQ(target.Row(0)[1], kBackground);
  EXPECT_EQ(target.Row(1)[1], source.Row(0)[0]);
  EXPECT_EQ(target.Row(2)[2], source.Row(1)[1]);
  // The requested right and bottom are exclusive, so source (2, 2) is not copied and target (3, 3)
  // keeps the background.
  EXPECT_EQ(target.Row(3)[3], kBackground);
}

TEST(RasterOps, PartOfASourceGoesWhereAsked) {
  const Raster source = NumberedSource(6, 6);
  Raster target = Filled(6, 6, kBackground);
  // {3, 1, 5, 4} covers source columns 3 to 4 and rows 1 to 3, which land at target columns 1 to 2
  // and rows 2 to 4; target (3, 2) and (1, 5) fall just outside.
  CopyRect(target, 1, 2, source, {3, 1, 5, 4}, RasterOp::Copy);
  EXPECT_EQ(target.Row(2)[1], source.Row(1)[3]);
  EXPECT_EQ(target.Row(4)[2], source.Row(3)[4]);
  EXPECT_EQ(target.Row(2)[3], kBackground);
  EXPECT_EQ(target.Row(5)[1], kBackground);
}

TEST(RasterOps, FillIsClippedToTheRaster) {
  Raster raster = Filled(4, 4, kBackground);
  // The first fill is clipped to columns and rows 0 to 1, the second to the single pixel (3, 3),
  // and the third has right 1 before left 2, so it draws nothing.
  FillRect(raster, {-3, -3, 2, 2}, {1, 2, 3});
  FillRect(raster, {3, 3, 50, 50}, {4, 5, 6});
  FillRect(raster, {2, 0, 1, 4}, {9, 9, 9});  // empty: right before left
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      Pixel24 expected = x < 2 && y < 2 ? Pixel24{1, 2, 3} : (x == 3 && y == 3 ? Pixel24{4, 5, 6} : kBackground);
      EXPECT_EQ(raster.Row(y)[x], expected) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(RasterOps, TwoColourMaskIsWhiteOnlyOnTheExactKey) {
  const Pixel24 key{10, 20, 30};
  Raster source(3, 1);
  source.Row(0)[0] = key;
  source.Row(0)[1] = {10, 20, 31};
  source.Row(0)[2] = {255, 255, 255};
  // All three channels must match the key; {10, 20, 31} differs only in blue and still becomes
  // black, as does the white source pixel.
  Raster mask = TwoColourMask(source, key);
  ASSERT_EQ(mask.Width(), 3);
  EXPECT_EQ(mask.Row(0)[0], (Pixel24{255, 255, 255}));
  EXPECT_EQ(mask.Row(0)[1], (Pixel24{0, 0, 0}));
  EXPECT_EQ(mask.Row(0)[2], (Pixel24{0, 0, 0}));
}

}  // namespace
