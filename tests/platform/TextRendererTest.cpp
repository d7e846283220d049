/*
 * Checks font metrics, text widths and DrawText: where glyphs land relative to the given position,
 * how the pen advances, synthetic bold, clipping, the bilevel-to-smooth switch at 16 px, and
 * heights out of range. Text is drawn in black or a colour onto a white raster, and InkBox finds
 * the bounding box of every non-white pixel. Positions are compared with the glyph offsets from
 * the shared FontCache, so the tests follow the installed font's own shapes instead of fixed pixel
 * counts.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/FontCache.h"
#include "platform/FontMetrics.h"
#include "platform/RasterOps.h"
#include "platform/SjisLiteral.h"
#include "platform/SjisText.h"
#include "platform/TextRenderer.h"

namespace {

constexpr Pixel24 kWhite{255, 255, 255};
constexpr Pixel24 kBlack{0, 0, 0};

// The _sj names and strings go where DecodeSjisChar and the renderer read Shift-JIS bytes, as the
// placement test does.
const std::string kGothic = "ＭＳ ゴシック"_sj;
const std::string kPGothic = "ＭＳ Ｐゴシック"_sj;
const std::string kMincho = "ＭＳ 明朝"_sj;

Raster White(int width, int height) {
  Raster raster(width, height);
  FillRect(raster, {0, 0, width, height}, kWhite);
  return raster;
}

struct Placement {
  int x;
  int y;
};

struct Box {
  // The start values make any inked pixel win the min and max, and a right of -1 is how Empty
  // tells that no ink was found.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
  bool Empty() const { return right < 0; }
};

// A single non-white pixel at (3, 5) gives the box left 3, top 5, right 4, bottom 6.
Box InkBox(const Raster& raster) {
  Box box;
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x)
      if (raster.Row(y)[x] != kWhite) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

TEST(FontMetrics, CellNumbersForTheGameHeights) {
  // These agree with round(h * 220 / 256): 16 gives 13.75, so 14, and 25 gives 21.48, so 21; the
  // advance is h / 2 rounded up, so 15 and 16 both give 8.
  EXPECT_EQ(CellAscent(16), 14);
  EXPECT_EQ(CellAscent(20), 17);
  EXPECT_EQ(CellAscent(22), 19);
  EXPECT_EQ(CellAscent(25), 21);
  EXPECT_EQ(CellAscent(30), 26);
  EXPECT_EQ(CellAscent(55), 47);
  EXPECT_EQ(CellAscent(64), 55);
  EXPECT_EQ(HalfWidthAdvance(15), 8);
  EXPECT_EQ(HalfWidthAdvance(16), 8);
  EXPECT_EQ(HalfWidthAdvance(25), 13);
  EXPECT_EQ(HalfWidthAdvance(55), 28);
}

struct WidthCase {
  const char* text;
  int height;
  bool bold;
  int width;
};

class FixedPitchWidth : public ::testing::TestWithParam<WidthCase> {};

// Half-width characters take h / 2 rounded up, full-width ones twice that; bold adds a pixel per character.
TEST_P(FixedPitchWidth, FollowsTheCellGrid) {
  const WidthCase& c = GetParam();
  for (const std::string& face : {kGothic, kMincho})
    EXPECT_EQ(TextWidth(c.text, {face, c.height, c.bold, kBlack}), c.width) << c.text << " at " << c.height;
}

// "i" takes the same 13 px as "A" at 25 on these fixed-pitch faces; bold "AB" is 13 + 1 + 13 + 1 =
// 28, bold "v10" is 3 * 14 = 42, and bold "あ" is 26 + 1 = 27.
INSTANTIATE_TEST_SUITE_P(Cells, FixedPitchWidth,
                         ::testing::Values(WidthCase{"A", 16, false, 8}, WidthCase{"A", 25, false, 13},
                                           WidthCase{"i", 25, false, 13}, WidthCase{"ｱ"_sj, 25, false, 13},
                                           WidthCase{"あ"_sj, 25, false, 26}, WidthCase{"あ"_sj, 55, false, 56},
                                           WidthCase{"AB", 25, true, 28}, WidthCase{"あ"_sj, 25, true, 27},
                                           WidthCase{"v10", 25, true, 42}, WidthCase{"", 25, true, 0}));

TEST(TextRenderer, ProportionalFaceHasGlyphWidths) {
  TextFont font{kPGothic, 25, false, kBlack};
  EXPECT_LT(TextWidth("i", font), TextWidth("W", font));
  // Two "i" measure exactly twice one "i", so the proportional face adds no spacing between
  // glyphs.
  EXPECT_EQ(TextWidth("ii", font), 2 * TextWidth("i", font));
}

// The baseline lies round(h * 220 / 256) below the given y, the pen starts at the given x, and each glyph
// sits where the font puts it relative to them; the ink of "H" and "あ" stays inside the h-high cell.
TEST(TextRenderer, CellTopLeftIsThePosition) {
  FontCache& cache = FontCache::Shared();
  const int face = cache.FaceFor(kGothic);
  ASSERT_GE(face, 0);
  for (int h : {16, 25, 64}) {
    for (const char* text : {"H", "あ"_sj}) {
      Raster raster = White(200, 120);
      DrawText(raster, 30, 20, text, {kGothic, h, false, kBlack});
      Box box = InkBox(raster);
      SjisChar ch = DecodeSjisChar(text, 0);
      const GlyphImage& glyph = cache.Glyph(face, h, false, ch.Code);
      // glyph.Top is the glyph's height above the baseline, so its ink starts Top pixels above y +
      // CellAscent(h).
      EXPECT_EQ(box.top, 20 + CellAscent(h) - glyph.Top) << h << " " << text;
      EXPECT_EQ(box.left, 30 + glyph.Left) << h << " " << text;
      EXPECT_GE(box.top, 20) << h << " " << text;
      EXPECT_LE(box.bottom, 20 + h) << h << " " << text;
      // "H" is one byte and "あ" is two, so the allowed ink runs one half-width advance per byte.
      EXPECT_LE(box.right, 30 + static_cast<int>(ch.Bytes) * HalfWidthAdvance(h)) << h << " " << text;
    }
  }
}

TEST(TextRenderer, MovingThePositionMovesEveryPixel) {
  Raster near = White(120, 60);
  Raster far = White(120, 60);
  DrawText(near, 2, 3, "漢A"_sj, {kMincho, 25, true, kBlack});
  DrawText(far, 2 + 17, 3 + 9, "漢A"_sj, {kMincho, 25, true, kBlack});
  // The loop bounds keep the shifted index inside "far"; pixels of "near" with no matching shifted
  // pixel are not compared.
  for (int y = 0; y + 9 < 60; ++y)
    for (int x = 0; x + 17 < 120; ++x) ASSERT_EQ(near.Row(y)[x], far.Row(y + 9)[x + 17]) << x << "," << y;
}

// Drawing "AB" equals drawing "A" and then "B" one advance further on (bilevel, so no blending overlaps).
TEST(TextRenderer, PenAdvancesByTheCell) {
  for (bool bold : {false, true}) {
    TextFont font{kGothic, 16, bold, kBlack};
    Raster together = White(80, 20);
    Raster apart = White(80, 20);
    DrawText(together, 4, 2, "Aあ!"_sj, font);
    DrawText(apart, 4, 2, "A", font);
    // At 16 px one half-width advance is 8 and "あ" takes 16, so "!" starts 24 past the start, plus
    // one bold pixel for each earlier character.
    DrawText(apart, 4 + 8 + (bold ? 1 : 0), 2, "あ"_sj, font);
    DrawText(apart, 4 + 24 + (bold ? 2 : 0), 2, "!", font);
    EXPECT_EQ(together, apart) << "bold " << bold;
  }
}

std::set<int> RedValues(const Raster& raster) {
  std::set<int> values;
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x) values.insert(raster.Row(y)[x].Red);
  return values;
}

// Up to 16 px the glyphs are bilevel: only the text colour and the background appear. Above, edges are smooth.
TEST(TextRenderer, BilevelUpTo16SmoothAbove) {
  for (const std::string& face : {kGothic, kPGothic, kMincho}) {
    Raster small = White(300, 40);
    DrawText(small, 0, 0, "Nevira. 進みました。"_sj, {face, 16, false, {30, 60, 90}});
    // Only two red values, 90 from the text colour and 255 from the white background, means no
    // pixel was blended.
    EXPECT_EQ(RedValues(small), (std::set<int>{90, 255}));
    for (int h : {20, 25}) {
      Raster large = White(400, 40);
      DrawText(large, 0, 0, "Nevira. 進みました。"_sj, {face, h, false, {30, 60, 90}});
      // More than 10 distinct red values can only come from edge pixels blended between text and
      // background.
      EXPECT_GT(RedValues(large).size(), 10u) << h;
    }
  }
}

// Synthetic bold is the regular glyph struck again one pixel to the right.
TEST(TextRenderer, BoldIsADoubleStrike) {
  Raster regular = White(40, 20);
  Raster bold = White(40, 20);
  DrawText(regular, 5, 2, "あ"_sj, {kGothic, 16, false, kBlack});
  DrawText(bold, 5, 2, "あ"_sj, {kGothic, 16, true, kBlack});
  for (int y = 0; y < 20; ++y)
    for (int x = 1; x < 40; ++x) {
      // A bold pixel is black exactly when the regular glyph is black at x or at x - 1; x starts
      // at 1, so column 0 is not compared.
      bool inked = regular.Row(y)[x] == kBlack || regular.Row(y)[x - 1] == kBlack;
      EXPECT_EQ(bold.Row(y)[x] == kBlack, inked) << x << "," << y;
    }
}

// Text half off the raster draws its visible part and touches nothing outside.
TEST(TextRenderer, ClipsAtEveryEdge) {
  TextFont font{kGothic, 25, true, {0, 0, 200}};
  Raster reference = White(130, 100);
  DrawText(reference, 30, 30, "あ漢"_sj, font);
  for (Placement at : {Placement{-15, -12}, Placement{25, 15}, Placement{-40, 20}, Placement{30, -20}}) {
    Raster small = White(40, 30);
    DrawText(small, at.x, at.y, "あ漢"_sj, font);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(small.Row(y)[x], reference.Row(y - at.y + 30)[x - at.x + 30]) << at.x << "," << at.y;
  }
}

TEST(TextRenderer, HeightsOutOfRangeDrawNothing) {
  Raster raster = White(50, 50);
  DrawText(raster, 0, 0, "A", {kGothic, 0, false, kBlack});
  DrawText(raster, 0, 0, "A", {kGothic, -16, false, kBlack});
  // A height of zero, a negative height and one past kMaxTextHeight each leave the raster white.
  DrawText(raster, 0, 0, "A", {kGothic, kMaxTextHeight + 1, false, kBlack});
  EXPECT_TRUE(InkBox(raster).Empty());
}

}  // namespace
