/*
 * Tests PaintBox, a fixed-size surface that starts white. CopyFrame clips each frame to the box
 * from its top-left corner and counts the copies, a presenter set with SetPresenter is shown the
 * surface after a copy, and WriteBmp saves the surface as a BMP that ReadBmp returns pixel for
 * pixel, or names the path when it cannot write.
 */
#include <gtest/gtest.h>

#include "platform/BmpReader.h"
#include "platform/PaintBox.h"
#include "platform/RasterOps.h"
#include "support/TestSupport.h"

namespace {

// Counts the frames shown and keeps a copy of the last surface, so tests can compare it with the
// box.
class CountingPresenter : public FramePresenter {
 public:
  void Show(const Raster& surface) override {
    ++shown;
    last = surface;
  }
  int shown = 0;
  Raster last;
};

Raster Filled(int width, int height, Pixel24 colour) {
  Raster raster(width, height);
  FillRect(raster, {0, 0, width, height}, colour);
  return raster;
}

TEST(PaintBox, StartsWhite) {
  PaintBox box(6, 4);
  EXPECT_EQ(box.Surface(), Filled(6, 4, {255, 255, 255}));
  EXPECT_EQ(box.FramesCopied(), 0);
}

// A smaller frame covers the top-left corner only; a larger one is cut to the box.
TEST(PaintBox, FramesGoToTheTopLeftClipped) {
  PaintBox box(6, 4);
  // The 10 x 10 frame covers the whole 6 x 4 box. The 2 x 3 frame then covers only columns 0 to 1
  // of rows 0 to 2, so row 3 and column 5 keep the first colour.
  box.CopyFrame(Filled(10, 10, {1, 1, 1}));
  box.CopyFrame(Filled(2, 3, {2, 2, 2}));
  EXPECT_EQ(box.Surface().Width(), 6);
  EXPECT_EQ(box.Surface().Row(2)[1], (Pixel24{2, 2, 2}));
  EXPECT_EQ(box.Surface().Row(3)[1], (Pixel24{1, 1, 1}));
  EXPECT_EQ(box.Surface().Row(0)[5], (Pixel24{1, 1, 1}));
  EXPECT_EQ(box.FramesCopied(), 2);
}

TEST(PaintBox, PresenterSeesEveryFrame) {
  PaintBox box(3, 3);
  CountingPresenter presenter;
  box.SetPresenter(&presenter);
  box.CopyFrame(Filled(3, 3, {4, 5, 6}));
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_EQ(presenter.last, box.Surface());
}

class PaintBoxFile : public ScratchFolderTest {};

TEST_F(PaintBoxFile, ScreenshotReadsBackUnchanged) {
  PaintBox box(5, 3);
  Raster frame(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) frame.Row(y)[x] = {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y), 9};
  box.CopyFrame(frame);
  std::string error;
  ASSERT_TRUE(box.WriteBmp("shot.bmp", error)) << error;
  std::string bytes = ReadFileBytes("shot.bmp");
  Raster back;
  // ReadBmp takes bytes, so the file's string is viewed as unsigned bytes.
  ASSERT_TRUE(ReadBmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, back, error)) << error;
  EXPECT_EQ(back, frame);
}

TEST_F(PaintBoxFile, UnwritablePathIsAnError) {
  PaintBox box(2, 2);
  std::string error;
  // The folder does not exist, so the write fails, and the error must contain the path.
  EXPECT_FALSE(box.WriteBmp("no/such/folder/shot.bmp", error));
  EXPECT_NE(error.find("no/such/folder/shot.bmp"), std::string::npos);
}

}  // namespace
