/*
 * Checks how BuildPictures turns the game's picture files into the scene's pictures, and how it
 * fails. LoadRaw reads a file unchanged so that built pictures can be compared with the file's own
 * pixels, and WritePicture puts a BMP of a chosen size in place of a game file. Every test starts
 * from the ViewTest fixture, which has already copied the pictures into a scratch folder and built
 * them once on a 600 x 450 box. The error cases break one file and then rebuild.
 */
#include <gtest/gtest.h>

#include "game/Flashes.h"
#include "platform/BmpWriter.h"
#include "view/PixelEffects.h"
#include "view/ViewFixture.h"

namespace {

using Pictures_ = ViewTest;

// The picture as the file holds it.
void LoadRaw(TDrelBitmap& bitmap, const std::string& fileName) {
  std::string result;
  bitmap.LoadPicture(fileName, result);
  // An ASSERT inside a helper only leaves the helper, so a failed load marks the test failed but
  // the caller still goes on.
  ASSERT_EQ(Utf8(result), Utf8(kSuccess));
}

void WritePicture(const std::string& path, int width, int height) {
  // Only the size matters: the file replaces a game picture so that BuildPictures meets a picture
  // of the wrong size.
  Raster picture(width, height);
  std::string error;
  ASSERT_TRUE(WriteBmp24(path, picture, error)) << error;
}

}  // namespace

TEST_F(Pictures_, BuildResetsTheSceneAndInputState) {
  // Each field is first set away from its reset value, so each expectation below passes only if
  // BuildPictures itself resets it.
  MouseX = 10;
  MouseY = 20;
  HoverCard = &GameState.Hand[0];
  DragCard = &GameState.Hand[1];
  InTitle = InStory = CloseHover = PictureHover = NeedRedraw = ClickLock = true;
  FlashScreen = FlashCurrent = FlashHover = true;
  std::string result;
  BuildPictures(box_, result);
  ASSERT_EQ(Utf8(result), Utf8(kSuccess));
  EXPECT_EQ(MouseX, -1);
  EXPECT_EQ(MouseY, -1);
  EXPECT_EQ(HoverCard, nullptr);
  EXPECT_EQ(DragCard, nullptr);
  EXPECT_FALSE(InTitle || InStory || CloseHover || PictureHover || NeedRedraw || ClickLock);
  EXPECT_FALSE(FlashScreen || FlashCurrent || FlashHover);
  EXPECT_EQ(BackBuffer().Width(), 600);
  EXPECT_EQ(BackBuffer().Height(), 450);
  EXPECT_EQ(At(0, 0), PixelWhite);
  EXPECT_EQ(At(599, 449), PixelWhite);
}

TEST_F(Pictures_, BackgroundIsLightenedThreeQuartersTowardWhite) {
  TDrelBitmap raw;
  LoadRaw(raw, "dat\\picture_nevira.bmp");
  for (int y = 0; y < 450; ++y) {
    for (int x = 0; x < 600; ++x) {
      const TPixel p = raw.Pixels[static_cast<std::size_t>(y)][x];
      // 765 is three times 255, so each channel moves three quarters of the way to 255, with
      // truncation: 0 becomes 191, 100 becomes 865 / 4 = 216, and 255 stays 255.
      const TPixel expected = MakePixel((p.Red + 765) / 4, (p.Green + 765) / 4, (p.Blue + 765) / 4);
      ASSERT_EQ(BackgroundAt(x, y), expected) << x << ", " << y;
    }
  }
}

TEST_F(Pictures_, CompanionsAreMaskedAndTheSecondAndFourthTinted) {
  for (int n = 0; n < kCompanionPictureCount; ++n) {
    TDrelBitmap raw;
    LoadRaw(raw, "dat\\voz" + std::to_string(n) + ".bmp");
    // The top-left pixel gives the key colour. The mask is white wherever a pixel equals it and
    // black elsewhere, and those pixels turn black in the built picture.
    const TPixel key = raw.Pixels[0][0];
    const TDrelBitmap& built = *Pictures().CompanionPictures[static_cast<std::size_t>(n)];
    ASSERT_NE(built.Mask, nullptr) << n;
    int keyPixels = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const TPixel p = raw.Pixels[static_cast<std::size_t>(y)][x];
        const bool isKey = SamePixel(p, key);
        keyPixels += isKey ? 1 : 0;
        EXPECT_EQ(built.Mask->Pixels[static_cast<std::size_t>(y)][x], isKey ? PixelWhite : PixelBlack);
        TPixel expected = isKey ? PixelBlack : p;
        // Companions 1 and 3 keep blue and scale red and green by 3/4 after keying, so keyed black
        // stays black and only pure white escapes the tint.
        if ((n == 1 || n == 3) && !SamePixel(expected, PixelWhite))
          expected = MakePixel(expected.Red * 3 / 4, expected.Green * 3 / 4, expected.Blue);
        ASSERT_EQ(built.Pixels[static_cast<std::size_t>(y)][x], expected) << n << ": " << x << ", " << y;
      }
    }
    // Without both bounds, a picture that is all key or has no key at all would pass the mask
    // checks without testing them.
    EXPECT_GT(keyPixels, 0) << n;
    EXPECT_LT(keyPixels, 64 * 64) << n;
  }
}

TEST_F(Pictures_, PixelEffectsFollowTheirFormulas) {
  TDrelBitmap bitmap;
  bitmap.SetSize(4, 3);
  const TPixel start = MakePixel(200, 100, 7);
  struct Case {
    const char* effect;
    void (*apply)(TDrelBitmap&);
    TPixel expected;
  };
  // Every case starts from (200, 100, 7). Lighten gives (965/4, 865/4, 772/4) = (241, 216, 193),
  // the tint gives (150, 75, 7), halfway toward 63 gives (131, 81, 35), and dead sets only red to
  // 255.
  const Case cases[] = {
      {"lighten", [](TDrelBitmap& b) { LightenTowardWhite(b); }, MakePixel(241, 216, 193)},
      {"companion tint", [](TDrelBitmap& b) { TintCompanion(b); }, MakePixel(150, 75, 7)},
      // (3p + 3c/4 + 64) / 4 toward red, then toward blue
      {"status red",
       [](TDrelBitmap& b) {
         // Red 213 is (600 + 191 + 64) / 4 with the tint channel at 255, and green 91 is (300 + 0
         // + 64) / 4 with it at 0.
         TintStatusBand(b, {0, 0, 4, 3}, PixelRed);
       },
       MakePixel(213, 91, 21)},
      {"status blue",
       [](TDrelBitmap& b) {
         // This case also starts from the fresh fill, not from the red result: red (600 + 0 + 64)
         // / 4 = 166 and blue (21 + 191 + 64) / 4 = 69.
         TintStatusBand(b, {0, 0, 4, 3}, PixelBlue);
       },
       MakePixel(166, 91, 69)},
      {"highlight",
       [](TDrelBitmap& b) {
         HighlightCard(b, {0, 0, 4, 3});
       },
       MakePixel(255, 87, 6)},
      {"halfway",
       [](TDrelBitmap& b) {
         BlendHalfway(b, {0, 0, 4, 3}, MakePixel(63, 63, 63));
       },
       MakePixel(131, 81, 35)},
      {"dead", [](TDrelBitmap& b) { ReddenAll(b); }, MakePixel(255, 100, 7)},
  };
  for (const Case& c : cases) {
    bitmap.Fill(start);
    c.apply(bitmap);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmap.Pixels[static_cast<std::size_t>(y)][x], c.expected) << c.effect;
  }
  bitmap.Fill(PixelWhite);
  TintCompanion(bitmap);
  EXPECT_EQ(bitmap.Pixels[2][3], PixelWhite) << "pure white keeps its colour";
  bitmap.Fill(start);
  // Only pixel (0, 0) changes, so a rectangle's last two values are exclusive right and bottom
  // edges, as {0, 0, 4, 3} covering the whole 4 x 3 bitmap also shows.
  HighlightCard(bitmap, {-5, -5, 1, 1});  // cut to the bitmap
  EXPECT_EQ(bitmap.Pixels[0][0], MakePixel(255, 87, 6));
  EXPECT_EQ(bitmap.Pixels[0][1], start);
  EXPECT_EQ(bitmap.Pixels[1][0], start);
}

TEST_F(Pictures_, PictureProblemsComeBackAsErrorsNamingFileAndSize) {
  struct Case {
    const char* file;
    int width;  // 0: the file is removed; -1: it holds no picture
    int height;
    const char* expected;  // the size the message asks for
  };
  const Case cases[] = {
      {"picture_nevira.bmp", 0, 0, "600 x 450"},
      {"picture_nevira.bmp", 599, 450, "600 x 450"},
      {"voz2.bmp", 0, 0, "64 x 64"},
      {"voz3.bmp", 65, 64, "64 x 64"},
      {"voz0.bmp", -1, 0, "64 x 64"},
      {"title.bmp", 600, 400, "600 x 450"},
      {"title.bmp", 0, 0, "600 x 450"},
      {"picture_nevira.bmp", 0, 1, "600 x 450"},
  };
  for (const Case& c : cases) {
    const std::string path = std::string("dat/") + c.file;
    // Each case starts from a fresh copy of all pictures, so exactly one file is broken at a time.
    std::filesystem::remove_all("dat");
    CopyGamePictures();
    // Only width and height both 0 removes the file; the last case, 0 by 1, instead writes a
    // zero-width BMP.
    if (c.width == 0 && c.height == 0)
      std::filesystem::remove(path);
    else if (c.width < 0)
      WriteFileBytes(path, "not a picture");
    else
      WritePicture(path, c.width, c.height);
    std::string result;
    BuildPictures(box_, result);
    const std::string message = Utf8(result);
    // rfind from position 0 returns 0 only when the message begins with kErrorTag. The file is
    // named with a backslash even though it was written through the forward-slash path.
    EXPECT_EQ(result.rfind(kErrorTag, 0), 0u) << message;
    EXPECT_NE(message.find(std::string("dat\\") + c.file), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
  // Nothing half-built is left to draw with.
  EXPECT_DEATH(BackBuffer(), "Assertion failure \\(UnitPaint");
}

TEST_F(Pictures_, ABackBufferOfAnotherSizeThanTheBoardIsAProgrammingError) {
  PaintBox small(320, 240);
  std::string result;
  // A box of another size fails an assertion instead of returning an error.
  EXPECT_DEATH(BuildPictures(small, result), "Assertion failure \\(UnitPaint");
}
