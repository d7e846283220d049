#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/JpegReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes DataFile(const char* name) {
  std::ifstream in(std::string(NEVIRA_PLATFORM_TEST_DATA) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// JPEG is lossy: a colour counts when every byte is within a few steps.
void ExpectNear(Pixel24 actual, Pixel24 expected) {
  EXPECT_NEAR(actual.Blue, expected.Blue, 6);
  EXPECT_NEAR(actual.Green, expected.Green, 6);
  EXPECT_NEAR(actual.Red, expected.Red, 6);
}

// redblue.jpg: 32 x 8, the left half red, the right half blue.
TEST(JpegReader, DecodesIntoBlueGreenRedRows) {
  Bytes file = DataFile("redblue.jpg");
  ASSERT_FALSE(file.empty());
  Raster picture;
  std::string error;
  ASSERT_TRUE(ReadJpeg(file, picture, error)) << error;
  ASSERT_EQ(picture.Width(), 32);
  ASSERT_EQ(picture.Height(), 8);
  ExpectNear(picture.Row(0)[2], {0, 0, 255});
  ExpectNear(picture.Row(7)[13], {0, 0, 255});
  ExpectNear(picture.Row(0)[18], {255, 0, 0});
  ExpectNear(picture.Row(7)[31], {255, 0, 0});
}

TEST(JpegReader, GreyPicturesComeOutAsGreyPixels) {
  Raster picture;
  std::string error;
  ASSERT_TRUE(ReadJpeg(DataFile("gray8x8.jpg"), picture, error)) << error;
  Pixel24 p = picture.Row(4)[4];
  EXPECT_EQ(p.Blue, p.Green);
  EXPECT_EQ(p.Green, p.Red);
  EXPECT_NEAR(p.Red, 127, 3);
}

// Offset of the frame header's height field (marker FF C0, length, precision, then height and width).
std::size_t FrameSizeOffset(const Bytes& file) {
  for (std::size_t i = 0; i + 1 < file.size(); ++i)
    if (file[i] == 0xFF && file[i + 1] == 0xC0) return i + 5;
  return 0;
}

struct DamageCase {
  const char* name;
  Bytes file;
};

class JpegDamage : public ::testing::TestWithParam<DamageCase> {};

// Every damaged file is refused with libjpeg's reason; the program goes on and the picture is unchanged.
TEST_P(JpegDamage, IsRefused) {
  Raster picture(1, 1);
  std::string error;
  EXPECT_FALSE(ReadJpeg(GetParam().file, picture, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(picture.Width(), 1);
}

std::vector<DamageCase> DamageCases() {
  Bytes good = DataFile("redblue.jpg");
  Bytes half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  Bytes noHeader(good.begin() + 2, good.end());
  Bytes huge = good;
  std::size_t at = FrameSizeOffset(huge);
  huge[at] = huge[at + 2] = 0xEA;  // 60000 x 60000 claimed by a 300-byte file
  huge[at + 1] = huge[at + 3] = 0x60;
  Bytes scrambled = good;
  for (std::size_t i = 20; i < scrambled.size(); i += 3) scrambled[i] ^= 0x5A;
  return {{"Empty", {}},
          {"NotAJpeg", {'B', 'M', 0, 0, 0, 0}},
          {"NoStartMarker", noHeader},
          {"CutInHalf", half},
          {"HugeClaimedSize", huge},
          {"ScrambledTables", scrambled},
          {"Cmyk", DataFile("cmyk8x8.jpg")}};
}

// A progressive file is read whole into buffers for the whole picture when decoding starts, so the
// size its header claims is refused before that: a few damaged bytes must not cost gigabytes.
TEST(JpegReader, AHugeProgressiveClaimIsRefusedForItsSizeAlone) {
  Bytes file = DataFile("redblue.jpg");
  std::size_t at = FrameSizeOffset(file);
  ASSERT_NE(at, 0u);
  file[at - 4] = 0xC2;             // the frame header of a progressive file
  file[at] = file[at + 2] = 0xEA;  // 60000 x 60000
  file[at + 1] = file[at + 3] = 0x60;
  Raster picture(1, 1);
  std::string error;
  EXPECT_FALSE(ReadJpeg(file, picture, error));
  EXPECT_EQ("JPEG size 60000x60000 is too large", error);
  EXPECT_EQ(picture.Width(), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, JpegDamage, ::testing::ValuesIn(DamageCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// No cut of a good file crashes or reads past its end; every cut that loses picture data is refused.
TEST(JpegReader, EveryTruncationIsSafe) {
  const Bytes good = DataFile("redblue.jpg");
  for (std::size_t length = 0; length + 2 < good.size(); ++length) {
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    Raster picture;
    std::string error;
    EXPECT_FALSE(ReadJpeg(cut, picture, error)) << "length " << length;
  }
}

}  // namespace
