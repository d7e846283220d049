/*
 * Writes rasters through WritePng and reads them back with libpng's simplified API, checking that
 * every pixel survives and that a failed write names its path in the error. The fixture is a
 * ScratchFolderTest, and the tests pass relative names such as "frame.png" to WritePng and
 * ReadRgb.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <string>
#include <vector>

#include "platform/PngWriter.h"
#include "platform/Raster.h"
#include "support/TestSupport.h"

namespace {

class PngWriterTest : public ScratchFolderTest {};

// The file read back as libpng sees it: red, green and blue a pixel.
std::vector<std::uint8_t> ReadRgb(const std::string& path, int& width, int& height) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return {};
  png.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE reads the format set just above, so with PNG_FORMAT_RGB the buffer holds 3
  // bytes per pixel.
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  width = static_cast<int>(png.width);
  height = static_cast<int>(png.height);
  // A row stride of 0 makes libpng pack rows at 3 * width bytes, which the test's index arithmetic
  // relies on.
  if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) return {};
  return pixels;
}

TEST_F(PngWriterTest, AFrameIsWrittenPixelForPixel) {
  Raster frame(600, 450);
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 600; ++x)
      frame.Row(y)[x] = Pixel24{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y)};
  std::string error;
  ASSERT_TRUE(WritePng("frame.png", PngImageOf(frame), error)) << error;
  int width = 0, height = 0;
  const std::vector<std::uint8_t> rgb = ReadRgb("frame.png", width, height);
  ASSERT_EQ(600, width);
  ASSERT_EQ(450, height);
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 600; ++x) {
      // Pixel (2, 1) starts at (1 * 600 + 2) * 3 = 1806.
      const std::size_t at = (static_cast<std::size_t>(y) * 600 + static_cast<std::size_t>(x)) * 3;
      const Pixel24 p = frame.Row(y)[x];
      ASSERT_EQ(p.Red, rgb[at]) << x << ", " << y;
      ASSERT_EQ(p.Green, rgb[at + 1]) << x << ", " << y;
      ASSERT_EQ(p.Blue, rgb[at + 2]) << x << ", " << y;
    }
}

TEST_F(PngWriterTest, AFileThatCannotBeWrittenIsNamed) {
  std::string error;
  EXPECT_FALSE(WritePng("no/such/folder/frame.png", PngImageOf(Raster(2, 2)), error));
  EXPECT_NE(std::string::npos, error.find("no/such/folder/frame.png")) << error;
}

}  // namespace
