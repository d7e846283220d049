#include <gtest/gtest.h>

#include <filesystem>

#include "engine/DrelBmp.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "platform/BmpWriter.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

TPixel At(int x, int y) { return MakePixel(10 * x, 10 * y, 77); }

void Paint(TDrelBitmap& bitmap, TPixel (*colour)(int, int)) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.Pixels[y][x] = colour(x, y);
}

TEST(DrelBmpPixel, BytesAreBlueGreenRed) {
  TPixel p = MakePixel(1, 2, 3);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&p);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(PixelToColor(p), 1 + 256 * 2 + 65536 * 3);
  EXPECT_TRUE(SamePixel(p, MakePixel(1, 2, 3)));
  EXPECT_FALSE(SamePixel(p, MakePixel(1, 2, 4)));
  EXPECT_EQ(PixelToColor(PixelRed), 255);
  EXPECT_EQ(PixelToColor(PixelBlue), 255 * 65536);
}

TEST(DrelBmp, NewBitmapHasTheDefaults) {
  TDrelBitmap bitmap;
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
  EXPECT_TRUE(bitmap.Pixels.empty());
  EXPECT_EQ(bitmap.Mask, nullptr);
  EXPECT_EQ(bitmap.HaloMask, nullptr);
  EXPECT_SJIS_EQ("ＭＳ ゴシック"_sj, bitmap.FontName);
  EXPECT_EQ(bitmap.FontHeight, 20);
  EXPECT_EQ(bitmap.FontStyle, FontBold);
  EXPECT_TRUE(SamePixel(bitmap.FontColor, PixelBlack));
  EXPECT_FALSE(bitmap.Halo);
  bitmap.Fill(PixelRed);  // nothing to fill
  EXPECT_TRUE(bitmap.Pixels.empty());
}

TEST(DrelBmp, SetSizeGivesWhiteRowsTopDown) {
  TDrelBitmap bitmap;
  bitmap.SetSize(65, 110);
  ASSERT_EQ(bitmap.Pixels.size(), 110u);
  EXPECT_EQ(bitmap.Pixels[1] - bitmap.Pixels[0], 65);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 65; ++x) ASSERT_TRUE(SamePixel(bitmap.Pixels[y][x], PixelWhite));
  bitmap.Pixels[0][0] = PixelRed;  // row 0 is the top row of the surface
  EXPECT_EQ(bitmap.Surface().Row(0)[0], PixelRed);
  bitmap.Fill(PixelBlue);
  EXPECT_EQ(bitmap.Surface().Row(109)[64], PixelBlue);
}

TEST(DrelBmpDeathTest, NegativeSizeIsAProgrammingError) {
  TDrelBitmap bitmap;
  EXPECT_DEATH(bitmap.SetSize(-1, 5), "Assertion failure");
}

// The sprite: 4 x 3 with the key colour at its top-left and once more inside.
const TPixel kKey = MakePixel(255, 0, 255);
TPixel SpritePixel(int x, int y) {
  return (x == 0 && y == 0) || (x == 2 && y == 1) ? kKey : MakePixel(x + 1, y + 1, 9);
}
TPixel TargetPixel(int x, int y) { return MakePixel(100 + x, 100 + y, 200); }

TEST(DrelBmp, MakeMaskMarksTheKeyAndBlackensIt) {
  TDrelBitmap sprite;
  sprite.SetSize(4, 3);
  Paint(sprite, SpritePixel);
  sprite.MakeMask(sprite.Pixels[0][0]);
  ASSERT_NE(sprite.Mask, nullptr);
  ASSERT_EQ(sprite.Mask->Pixels.size(), 3u);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      bool key = SamePixel(SpritePixel(x, y), kKey);
      EXPECT_TRUE(SamePixel(sprite.Mask->Pixels[y][x], key ? PixelWhite : PixelBlack)) << x << "," << y;
      EXPECT_TRUE(SamePixel(sprite.Pixels[y][x], key ? PixelBlack : SpritePixel(x, y))) << x << "," << y;
    }
}

struct Placement {
  int x;
  int y;
};

class SpriteDrawing : public ::testing::TestWithParam<Placement> {};

// Through the mask every key-coloured pixel shows the target, the one inside the sprite included.
TEST_P(SpriteDrawing, KeyColourIsTransparent) {
  const Placement at = GetParam();
  TDrelBitmap sprite;
  sprite.SetSize(4, 3);
  Paint(sprite, SpritePixel);
  sprite.MakeMask(sprite.Pixels[0][0]);
  TDrelBitmap target;
  target.SetSize(8, 6);
  Paint(target, TargetPixel);
  sprite.DrawOn(target, at.x, at.y);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      int sx = x - at.x;
      int sy = y - at.y;
      bool onSprite = sx >= 0 && sx < 4 && sy >= 0 && sy < 3;
      TPixel expected = onSprite && !SamePixel(SpritePixel(sx, sy), kKey) ? SpritePixel(sx, sy) : TargetPixel(x, y);
      EXPECT_TRUE(SamePixel(target.Pixels[y][x], expected)) << "at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SpriteDrawing,
                         ::testing::Values(Placement{3, 2}, Placement{0, 0}, Placement{-2, 4}, Placement{6, -1},
                                           Placement{5, 3}, Placement{20, 20}));

TEST(DrelBmp, WithoutMaskDrawOnIsAPlainCopy) {
  TDrelBitmap sprite;
  sprite.SetSize(4, 3);
  Paint(sprite, SpritePixel);
  TDrelBitmap target;
  target.SetSize(8, 6);
  Paint(target, TargetPixel);
  sprite.DrawOn(target, 1, 1);
  EXPECT_TRUE(SamePixel(target.Pixels[1][1], kKey));
  EXPECT_TRUE(SamePixel(target.Pixels[2][3], kKey));
  EXPECT_TRUE(SamePixel(target.Pixels[3][4], SpritePixel(3, 2)));
  EXPECT_TRUE(SamePixel(target.Pixels[4][4], TargetPixel(4, 4)));
}

TEST(DrelBmp, FontSettersKeepTheirCopies) {
  TDrelBitmap bitmap;
  bitmap.SetFontName("ＭＳ 明朝"_sj);
  bitmap.SetFontHeight(16);
  bitmap.SetFontStyle(0);
  bitmap.SetFontColor(MakePixel(10, 20, 30));
  EXPECT_SJIS_EQ("ＭＳ 明朝"_sj, bitmap.FontName);
  EXPECT_EQ(bitmap.FontHeight, 16);
  EXPECT_EQ(bitmap.FontStyle, 0);
  EXPECT_TRUE(SamePixel(bitmap.FontColor, MakePixel(10, 20, 30)));
  // The canvas draws with the same font: at 16 px the glyphs are solid in exactly that colour.
  bitmap.SetSize(40, 20);
  bitmap.TextOut(0, 0, "明"_sj);
  int inked = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      TPixel p = bitmap.Pixels[y][x];
      if (SamePixel(p, PixelWhite)) continue;
      ++inked;
      EXPECT_TRUE(SamePixel(p, MakePixel(10, 20, 30)));
      EXPECT_LT(x, 16);  // one full-width regular cell
    }
  EXPECT_GT(inked, 20);
}

TEST(DrelBmp, SetHaloMakesAWhiteMaskOnceAndKeepsIt) {
  TDrelBitmap bitmap;
  bitmap.SetSize(30, 20);
  bitmap.SetHalo(true);
  ASSERT_NE(bitmap.HaloMask, nullptr);
  EXPECT_EQ(bitmap.HaloMask->Width(), 30);
  EXPECT_EQ(bitmap.HaloMask->Height(), 20);
  EXPECT_TRUE(SamePixel(bitmap.HaloMask->Pixels[19][29], PixelWhite));
  TDrelBitmap* mask = bitmap.HaloMask.get();
  bitmap.SetHalo(false);
  EXPECT_FALSE(bitmap.Halo);
  EXPECT_EQ(bitmap.HaloMask.get(), mask);
}

// Two 120 x 40 bitmaps, one with the halo: the same text, bold, 25 px.
class HaloedText : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TDrelBitmap* b : {&plain, &haloed}) {
      b->SetSize(120, 40);
      b->Fill(kPaper);
      b->SetFontHeight(25);
      b->SetFontColor(kInk);
    }
    haloed.SetHalo(true);
  }
  static constexpr TPixel kPaper = MakePixel(200, 220, 240);
  static constexpr TPixel kInk = MakePixel(10, 20, 30);
  TDrelBitmap plain;
  TDrelBitmap haloed;
};

TEST_F(HaloedText, EmptyTextChangesNothing) {
  haloed.TextOut(5, 5, "");
  EXPECT_EQ(haloed.Surface(), plain.Surface());
}

// Covered pixels and everything outside one pixel around the estimated text box keep the canvas's drawing;
// the rim in between moves toward the ink.
TEST_F(HaloedText, OnlyTheRimChangesAndOnlyTowardTheInk) {
  plain.TextOut(5, 5, "あA"_sj);
  haloed.TextOut(5, 5, "あA"_sj);
  const int right = 5 + 3 * (13 + 1) + 1;  // three bytes of half-width cells, bold
  int changed = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) {
      TPixel before = plain.Pixels[y][x];
      TPixel after = haloed.Pixels[y][x];
      bool inScan = y >= 4 && y < 5 + 25 + 2 && x >= 4 && x < right;
      if (!inScan || SamePixel(haloed.HaloMask->Pixels[y][x], PixelWhite)) {
        ASSERT_TRUE(SamePixel(before, after)) << "at (" << x << ", " << y << ")";
        continue;
      }
      if (SamePixel(before, after)) continue;
      ++changed;
      EXPECT_LE(after.Red, before.Red);  // the ink is darker than anything on this paper
      EXPECT_LE(after.Green, before.Green);
      EXPECT_LE(after.Blue, before.Blue);
    }
  EXPECT_GT(changed, 40);
}

// A bitmap resized while its halo is on draws its halo at the new size.
TEST_F(HaloedText, MaskFollowsANewSize) {
  haloed.SetSize(300, 80);
  haloed.Fill(kPaper);
  plain.SetSize(300, 80);
  plain.Fill(kPaper);
  haloed.TextOut(250, 50, "AB");
  plain.TextOut(250, 50, "AB");
  EXPECT_EQ(haloed.HaloMask->Width(), 300);
  EXPECT_EQ(haloed.HaloMask->Height(), 80);
  EXPECT_NE(haloed.Surface(), plain.Surface());
}

// A halo worked out once is used again wherever the same text, font and column come back; whatever a
// bitmap drew before, haloed text comes out as on a bitmap that never drew any. Here "あA" is drawn first
// somewhere, then at (X, Y) at 25 px, on a 120 x 40 bitmap whose paper changes from pixel to pixel.
struct THaloAgainCase {
  const char* Name;
  int FirstX, FirstY, FirstHeight;
  int X, Y;
};

void PrintTo(const THaloAgainCase& test, std::ostream* out) { *out << test.Name; }

class HaloDrawnAgain : public ::testing::TestWithParam<THaloAgainCase> {
 protected:
  static TPixel Paper(int x, int y) { return MakePixel(2 * x, 150 - 3 * y, 90 + x % 7); }
  static void Prepare(TDrelBitmap& bitmap) {
    bitmap.SetSize(120, 40);
    bitmap.SetFontColor(MakePixel(10, 20, 30));
    bitmap.SetHalo(true);
    Paint(bitmap, Paper);
  }
};

TEST_P(HaloDrawnAgain, ComesOutAsOnAFreshBitmap) {
  const THaloAgainCase& test = GetParam();
  TDrelBitmap reused;
  Prepare(reused);
  reused.SetFontHeight(test.FirstHeight);
  reused.TextOut(test.FirstX, test.FirstY, "あA"_sj);
  Paint(reused, Paper);
  reused.SetFontHeight(25);
  reused.TextOut(test.X, test.Y, "あA"_sj);

  TDrelBitmap fresh;
  Prepare(fresh);
  fresh.SetFontHeight(25);
  fresh.TextOut(test.X, test.Y, "あA"_sj);
  EXPECT_EQ(reused.Surface(), fresh.Surface());
}

INSTANTIATE_TEST_SUITE_P(Halos, HaloDrawnAgain,
                         ::testing::Values(THaloAgainCase{"AtAnotherRow", 5, 3, 25, 5, 11},
                                           THaloAgainCase{"AtAnotherColumn", 5, 8, 25, 9, 8},
                                           THaloAgainCase{"AtAnotherHeight", 5, 8, 20, 5, 8},
                                           // cut off by the right edge alike at both rows
                                           THaloAgainCase{"AcrossTheRightEdge", 90, 3, 25, 90, 10},
                                           // the mask's rows below the text leave the bitmap
                                           THaloAgainCase{"AtTheBottomEdge", 5, 3, 25, 5, 14}),
                         [](const ::testing::TestParamInfo<THaloAgainCase>& test) {
                           return std::string(test.param.Name);
                         });

TEST(DrelBmp, PaintToCopiesTheWholeFrame) {
  PaintBox box(600, 450);
  TDrelBitmap frame;
  frame.SetSize(600, 450);
  Paint(frame, At);
  frame.PaintTo(box);
  EXPECT_EQ(box.Surface(), frame.Surface());
  EXPECT_EQ(box.FramesCopied(), 1);
}

class DrelBmpPicture : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    std::filesystem::create_directory("dat");
  }
  // Writes a 3 x 2 BMP picture under a game file name (Shift-JIS, "\" between folders).
  static void WritePicture(const std::string& gameName) {
    Raster picture(3, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) picture.Row(y)[x] = At(x, y);
    std::vector<std::uint8_t> bytes = EncodeBmp24(picture);
    WriteFileBytes(NativePath(gameName), std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(DrelBmpPicture, LoadTakesThePictureAndItsSize) {
  WritePicture("dat\\ピクチャ.bmp"_sj);
  TDrelBitmap bitmap;
  bitmap.SetSize(10, 10);
  std::string result;
  bitmap.LoadPicture("dat\\ピクチャ.bmp"_sj, result);
  EXPECT_SJIS_EQ(kSuccess, result);
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Pixels.size(), 2u);
  EXPECT_TRUE(SamePixel(bitmap.Pixels[1][2], At(2, 1)));
}

TEST_F(DrelBmpPicture, MissingFileIsAnErrorNamingIt) {
  TDrelBitmap bitmap;
  bitmap.SetSize(4, 4);
  std::string result;
  bitmap.LoadPicture("dat\\なし.bmp"_sj, result);
  EXPECT_SJIS_EQ(kErrorTag + "存在しないファイル：dat\\なし.bmp"_sj, result);
  EXPECT_EQ(bitmap.Width(), 4);
}

TEST_F(DrelBmpPicture, DamagedFileIsAnErrorAndKeepsThePicture) {
  WriteFileBytes("dat/bad.bmp", "BM this is no picture");
  TDrelBitmap bitmap;
  bitmap.SetSize(4, 4);
  bitmap.Fill(PixelRed);
  std::string result;
  bitmap.LoadPicture("dat\\bad.bmp", result);
  EXPECT_EQ(result.rfind(kErrorTag, 0), 0u) << Utf8(result);
  EXPECT_NE(result.find("dat\\bad.bmp"), std::string::npos) << Utf8(result);
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_TRUE(SamePixel(bitmap.Pixels[3][3], PixelRed));
}

// The extension test is case-sensitive: a BMP under ".JPG" is read as BMP; under ".jpg" it goes to the
// JPEG reader and fails.
TEST_F(DrelBmpPicture, ExtensionChoosesTheReaderExactly) {
  WritePicture("dat\\upper.JPG");
  WritePicture("dat\\lower.jpg");
  TDrelBitmap bitmap;
  std::string result;
  bitmap.LoadPicture("dat\\upper.JPG", result);
  EXPECT_SJIS_EQ(kSuccess, result);
  bitmap.LoadPicture("dat\\lower.jpg", result);
  EXPECT_NE(result, kSuccess);
  EXPECT_EQ(bitmap.Width(), 3);
}

}  // namespace
