/*
 * Checks the aurora strip, the story screen and the title flicker against pixel rules. PaintAurora
 * fills a 100 x 300 strip from a colour and a rate. DrawStoryFrame fills the screen with strip
 * columns plus a close button unless Cleared is set, and story lines are added and then drawn from
 * row 300 down. DrawTitlePicture is followed by DrawTitleFrame calls that grey parts of the left
 * half. The helpers read the strip back and find which strip column a screen column copies, and
 * several tests check that the paint box matches the back buffer after a draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/SjisLiteral.h"
#include "view/ViewFixture.h"

namespace {

class Screens_ : public ViewTest {
 protected:
  static const TDrelBitmap& Strip() { return *Pictures().AuroraStrip; }
  static TPixel StripAt(int c, int y) { return Strip().Pixels[static_cast<std::size_t>(y)][c]; }
  // The strip column that screen column x shows from row 51 down, or -1.
  static int StripColumnShownAt(int x) {
    // Only rows 51 to 299 are compared, because the close button may change the rows above; the
    // lowest matching strip column wins.
    for (int c = 0; c < 100; ++c) {
      bool same = true;
      for (int y = 51; y < 300 && same; ++y) same = At(x, y) == StripAt(c, y);
      if (same) return c;
    }
    return -1;
  }
  static TPixel Halfway(TPixel p, TPixel c) {
    // Integer average of each channel; for example, 250 and 63 give 156.
    return MakePixel((p.Red + c.Red) / 2, (p.Green + c.Green) / 2, (p.Blue + c.Blue) / 2);
  }
};

}  // namespace

TEST_F(Screens_, AuroraFromWhiteAtRateZeroDarkensOneStepPerRow) {
  // At rate 0 every row darkens. Row y holds 255 - (299 - y), never below 0, so row 45 is 1 and
  // rows 0 to 44 are black.
  PaintAurora(255, 255, 255, 0);
  ASSERT_EQ(Strip().Width(), 100);
  ASSERT_EQ(Strip().Height(), 300);
  for (int c = 0; c < 100; ++c) {
    EXPECT_EQ(StripAt(c, 299), PixelWhite);
    for (int y = 0; y < 300; ++y) {
      const int v = std::max(0, 255 - (299 - y));
      ASSERT_EQ(StripAt(c, y), MakePixel(v, v, v)) << c << ", " << y;
    }
    EXPECT_EQ(StripAt(c, 44), PixelBlack);
    EXPECT_EQ(StripAt(c, 45), MakePixel(1, 1, 1));
  }
}

TEST_F(Screens_, AuroraOfBlackIsBlackAndRateHundredIsFlat) {
  // Black cannot darken at any rate. A rate of 100 or more leaves the colour unchanged on every
  // row, and rates up to 255 are accepted.
  for (int rate : {0, 37, 100, 255}) {
    PaintAurora(0, 0, 0, rate);
    for (int c = 0; c < 100; ++c)
      for (int y = 0; y < 300; ++y) ASSERT_EQ(StripAt(c, y), PixelBlack) << rate;
  }
  for (int rate : {100, 180, 255}) {
    PaintAurora(10, 200, 30, rate);
    for (int c = 0; c < 100; ++c)
      for (int y = 0; y < 300; ++y) ASSERT_EQ(StripAt(c, y), MakePixel(10, 200, 30)) << rate;
  }
}

TEST_F(Screens_, AuroraAtAMiddleRateDarkensAtRandomByOneStepAtMost) {
  PaintAurora(200, 100, 50, 50);
  int steps = 0;
  for (int c = 0; c < 100; ++c) {
    EXPECT_EQ(StripAt(c, 299), MakePixel(200, 100, 50));
    for (int y = 0; y < 299; ++y) {
      const TPixel above = StripAt(c, y);
      const TPixel below = StripAt(c, y + 1);
      // The step is read from red. Blue starts lowest, at 50, so it is checked only while it is
      // still above 0.
      const int step = below.Red - above.Red;
      ASSERT_TRUE(step == 0 || step == 1) << c << ", " << y;
      // all three darken together until one reaches 0
      if (below.Blue > 0) {
        ASSERT_EQ(below.Blue - above.Blue, step);
      }
      steps += step;
    }
  }
  // about half the rows darken
  EXPECT_GT(steps, 100 * 299 * 4 / 10);
  // The bounds are 40% and 60% of the 29,900 row pairs: more than 11,960 and fewer than 17,940
  // steps.
  EXPECT_LT(steps, 100 * 299 * 6 / 10);
}

TEST_F(Screens_, StoryFrameShowsRandomStripColumnsAndTheCloseButton) {
  PaintAurora(250, 120, 60, 50);
  DrawStoryFrame();
  std::vector<int> shown;
  for (int x = 0; x < 600; ++x) {
    const int c = StripColumnShownAt(x);
    ASSERT_GE(c, 0) << x;
    shown.push_back(c);
    // Columns 490 to 589 are left out of the top 51 rows because the close button covers them
    // there.
    if (x < 490 || x >= 590) {
      for (int y = 0; y < 51; ++y) ASSERT_EQ(At(x, y), StripAt(c, y)) << x << ", " << y;
    }
  }
  // The 600 screen columns are drawn from 100 strip columns, and more than 90 distinct ones must
  // appear.
  EXPECT_GT(std::set<int>(shown.begin(), shown.end()).size(), 90u);
  // the button's corner is blended halfway toward grey, and red under the mouse
  EXPECT_EQ(At(490, 10), Halfway(StripAt(shown[490], 10), MakePixel(63, 63, 63)));
  EXPECT_EQ(At(589, 49), Halfway(StripAt(shown[589], 49), MakePixel(63, 63, 63)));
  // The paint box must show the frame just drawn.
  EXPECT_EQ(box_.Surface().Row(10)[490], At(490, 10));
  CloseHover = true;
  DrawStoryFrame();
  // The column is looked up again because a redrawn frame may pick other strip columns.
  EXPECT_EQ(At(490, 10), Halfway(StripAt(StripColumnShownAt(490), 10), PixelRed));
  EXPECT_EQ(box_.Surface().Row(10)[490], At(490, 10));
}

TEST_F(Screens_, EndingsHaveNoCloseButton) {
  PaintAurora(250, 120, 60, 50);
  Cleared = true;
  CloseHover = true;
  DrawStoryFrame();
  // The span checked, 485 to 594, reaches past the button on both sides.
  for (int x = 485; x < 595; ++x) {
    const int c = StripColumnShownAt(x);
    ASSERT_GE(c, 0) << x;
    for (int y = 0; y < 51; ++y) ASSERT_EQ(At(x, y), StripAt(c, y)) << x << ", " << y;
  }
}

TEST_F(Screens_, StoryTextShowsUpToSixLinesOnBlack) {
  PaintAurora(0, 0, 0, 0);
  ClearStoryLines();
  const char* lines[] = {"一行目"_sj, "二行目"_sj, "三行目"_sj, "四行目"_sj, "五行目"_sj, "六行目"_sj};
  for (const char* line : lines) AddStoryLine(line);
  DrawStoryText();
  EXPECT_EQ(StoryLineCount, 6);
  // each line's ink lies within its own 16-pixel cell (and its one-pixel halo)
  std::vector<int> inkedRows(450, 0);
  for (int y = 300; y < 450; ++y)
    for (int x = 0; x < 600; ++x)
      if (At(x, y) != PixelBlack) ++inkedRows[static_cast<std::size_t>(y)];
  for (int j = 0; j < 6; ++j) {
    int ink = 0;
    for (int y = 317 + 20 * j - 1; y < 317 + 20 * j + 17; ++y) ink += inkedRows[static_cast<std::size_t>(y)];
    EXPECT_GT(ink, 20) << j;
  }
  for (int y = 300; y < 316; ++y) EXPECT_EQ(inkedRows[static_cast<std::size_t>(y)], 0) << y;
  for (int y = 434; y < 450; ++y) EXPECT_EQ(inkedRows[static_cast<std::size_t>(y)], 0) << y;
  // The first 16 columns are a margin that no line draws into.
  for (int y = 300; y < 450; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(At(x, y), PixelBlack);
  // the story frame leaves the text area alone
  DrawStoryFrame();
  EXPECT_EQ(At(5, 305), PixelBlack);

  // A seventh line fails an assertion, so six lines is the limit.
  EXPECT_DEATH(AddStoryLine("七行目"_sj), "Assertion failure \\(UnitPaint");
  ClearStoryLines();
  // Drawing with no lines clears the whole text area to black.
  DrawStoryText();
  for (int y = 300; y < 450; ++y)
    for (int x = 0; x < 600; ++x) ASSERT_EQ(At(x, y), PixelBlack);
}

TEST_F(Screens_, AStoryParagraphReplacesTheOneOnShow) {
  ShowStoryParagraph({"一行目"_sj, "二行目"_sj, "三行目"_sj});
  ShowStoryParagraph({"次の段落"_sj});
  ASSERT_EQ(StoryLineCount, 1);
  EXPECT_SJIS_EQ("次の段落"_sj, StoryLines[0]);
  int inkFirst = 0;
  // Rows 316 to 333 hold the first line's cell and halo; rows 336 to 375 are where the second and
  // third lines would be.
  for (int y = 316; y < 334; ++y)
    for (int x = 0; x < 600; ++x) inkFirst += At(x, y) != PixelBlack;
  EXPECT_GT(inkFirst, 20);
  // the earlier paragraph's second and third lines are gone
  for (int y = 336; y < 376; ++y)
    for (int x = 0; x < 600; ++x) ASSERT_EQ(At(x, y), PixelBlack) << x << ", " << y;
}

TEST_F(Screens_, AuroraOutsideItsRangeIsAProgrammingError) {
  // A colour channel above 255 or a negative rate fails an assertion, while rate 255 was accepted
  // above.
  EXPECT_DEATH(PaintAurora(256, 0, 0, 0), "Assertion failure \\(UnitPaint");
  EXPECT_DEATH(PaintAurora(0, 0, 0, -1), "Assertion failure \\(UnitPaint");
}

TEST_F(Screens_, TitleFlickerTurnsTheLeftHalfGreyButNeverItsWhite) {
  DrawTitlePicture();
  TDrelBitmap title;
  std::string result;
  title.LoadPicture("dat\\title.bmp", result);
  ASSERT_EQ(Utf8(result), Utf8(kSuccess));
  // the name is written on the right half
  int nameInk = 0;
  for (int y = 300; y < 364; ++y)
    for (int x = 330; x < 600; ++x) nameInk += At(x, y) == title.Pixels[y][x] ? 0 : 1;
  EXPECT_GT(nameInk, 500);
  std::vector<TPixel> before(BackBuffer().Pixels[0], BackBuffer().Pixels[0] + 600 * 450);
  int coloured = 0;  // of the left half
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 300; ++x) coloured += At(x, y) == PixelWhite ? 0 : 1;

  // Over five frames, greyed must exceed 5 * coloured / 4, which means more than a quarter of the
  // coloured pixels change per frame on average.
  int greyed = 0;
  for (int frame = 0; frame < 5; ++frame) {
    DrawTitleFrame();
    for (int y = 0; y < 450; ++y) {
      for (int x = 0; x < 600; ++x) {
        const TPixel was = before[static_cast<std::size_t>(y * 600 + x)];
        const TPixel now = At(x, y);
        // The right half and white pixels must never change. A changed pixel on the left half must
        // be grey, from 160 to 223.
        if (x >= 300 || was == PixelWhite) {
          ASSERT_EQ(now, was) << x << ", " << y;
        } else if (now != was) {
          ++greyed;
          ASSERT_TRUE(now.Red == now.Green && now.Green == now.Blue && now.Red >= 160 && now.Red < 224)
              << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(box_.Surface(), BackBuffer().Surface());
    // before is reset each frame, so changes are counted against the previous frame, not the first
    // one.
    before.assign(BackBuffer().Pixels[0], BackBuffer().Pixels[0] + 600 * 450);
  }
  // the streaks cover about half of the coloured pixels, and change every frame
  EXPECT_GT(greyed, 5 * coloured / 4);
}
