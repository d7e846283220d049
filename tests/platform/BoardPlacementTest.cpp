#include <gtest/gtest.h>

#include "platform/BoardPlacement.h"

namespace {

TEST(BoardPlacementTest, TheBoardSitsCentredAtTheLargestWholeScale) {
  const struct {
    int Width, Height;
    TBoardPlacement Expected;
  } cases[] = {
      {600, 450, {1, 0, 0}},      // the window of scale 1
      {1200, 900, {2, 0, 0}},     // the window of scale 2
      {1920, 1080, {2, 360, 90}},  // full HD: 1200 x 900 in the middle
      {1280, 1024, {2, 40, 62}},  // tall: 1200 x 900
      {2560, 1440, {3, 380, 45}},  // 1800 x 1350
      {1199, 899, {1, 299, 224}},  // just short of scale 2
      {500, 400, {1, -50, -25}},  // smaller than the board: its middle shows
  };
  for (const auto& c : cases) {
    const TBoardPlacement p = PlaceBoard(c.Width, c.Height, 600, 450);
    EXPECT_EQ(c.Expected.Scale, p.Scale) << c.Width << " x " << c.Height;
    EXPECT_EQ(c.Expected.Left, p.Left) << c.Width << " x " << c.Height;
    EXPECT_EQ(c.Expected.Top, p.Top) << c.Width << " x " << c.Height;
  }
}

TEST(BoardPlacementTest, MousePositionsMapToBoardPixels) {
  const TBoardPlacement fullHd = PlaceBoard(1920, 1080, 600, 450);
  const TBoardPlacement window = PlaceBoard(1200, 900, 600, 450);
  const struct {
    TBoardPlacement Placement;
    int X, Y;
    TBoardPoint Expected;
  } cases[] = {
      {window, 0, 0, {0, 0}},
      {window, 1, 1, {0, 0}},
      {window, 1199, 899, {599, 449}},
      {fullHd, 360, 90, {0, 0}},        // the board's corner
      {fullHd, 1559, 989, {599, 449}},  // its last pixel
      {fullHd, 359, 89, {-1, -1}},      // the black border just outside it
      {fullHd, 0, 0, {-180, -45}},
      {fullHd, 1560, 990, {600, 450}},
      {fullHd, 960, 540, {300, 225}},  // the middle of the screen is the middle of the board
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.Expected, ToBoard(c.Placement, c.X, c.Y)) << c.X << ", " << c.Y;
}

}  // namespace
