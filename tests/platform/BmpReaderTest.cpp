/*
 * Tests ReadBmp against BMP files that Build assembles byte by byte from a BmpSpec, so each case
 * states exactly which header size, bit depth, row order and palette the reader meets. Every
 * format case must decode to the 3 x 2 picture from Expected. Damage cases patch fixed offsets of
 * GoodFile and require a refusal with a reason and an untouched output raster. Truncation and
 * random-flip loops check that the reader stays inside the buffer, and a round trip through
 * EncodeBmp24 ties reader and writer together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "platform/BmpReader.h"
#include "platform/BmpWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A BMP file put together field by field, so tests can state exactly what a file holds.
struct BmpSpec {
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows stored top-down
  std::uint16_t bits = 24;
  std::uint32_t headerSize = 40;
  std::uint32_t coloursUsed = 0;
  std::vector<Pixel24> palette;  // written with 4 bytes an entry (3 for the 12-byte header)
  std::vector<Bytes> rows;       // stored order, without padding
};

// Writes the low byte first (little-endian); for example 2835 with 4 bytes gives 0x13 0x0B 0x00
// 0x00.
void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Lays out the 14-byte file header, then the info header and palette, then the rows. The pixel
// offset follows from these sizes: a 40-byte header with a 4-entry palette gives 14 + 40 + 16 =
// 70.
Bytes Build(const BmpSpec& spec) {
  bool core = spec.headerSize == 12;
  std::size_t paletteBytes = spec.palette.size() * (core ? 3 : 4);
  auto offset = static_cast<std::uint32_t>(14 + spec.headerSize + paletteBytes);
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put(out, 0, 4);  // file size: not relied on
  Put(out, 0, 4);
  Put(out, offset, 4);
  Put(out, spec.headerSize, 4);
  if (core) {
    Put(out, static_cast<std::uint32_t>(spec.width), 2);
    Put(out, static_cast<std::uint32_t>(spec.height), 2);
    Put(out, 1, 2);
    Put(out, spec.bits, 2);
  } else {
    Put(out, static_cast<std::uint32_t>(spec.width), 4);
    Put(out, static_cast<std::uint32_t>(spec.height), 4);
    Put(out, 1, 2);
    Put(out, spec.bits, 2);
    Put(out, 0, 4);  // no compression
    Put(out, 0, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, spec.coloursUsed, 4);
    Put(out, 0, 4);
    // Zero-fills longer headers such as the 124-byte one up to their declared size, so the pixels
    // start where the offset says; for 40 bytes the fields written already fill it.
    out.resize(14 + spec.headerSize, 0);
  }
  for (Pixel24 p : spec.palette) {
    out.insert(out.end(), {p.Blue, p.Green, p.Red});
    if (!core) out.push_back(0);
  }
  // Each stored row is rounded up to a multiple of 4 bytes: 3 pixels at 24 bits is 9 bytes padded
  // to 12, and 3 pixels at 4 bits is 12 bits padded to 4 bytes.
  std::size_t stride = (static_cast<std::size_t>(spec.width) * spec.bits + 31) / 32 * 4;
  for (const Bytes& row : spec.rows) {
    Bytes padded = row;
    padded.resize(stride, 0);
    out.insert(out.end(), padded.begin(), padded.end());
  }
  return out;
}

// Overwrites a little-endian 32-bit field in place; the damage cases use it at fixed header
// offsets.
void SetU32(Bytes& file, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

constexpr Pixel24 kA{1, 2, 3};
constexpr Pixel24 kB{40, 50, 60};
constexpr Pixel24 kC{200, 100, 0};
constexpr Pixel24 kD{9, 8, 7};

// The picture every format case below stores: 3 x 2, top row A B C, bottom row C A B.
Raster Expected() {
  Raster r(3, 2);
  r.Row(0)[0] = kA, r.Row(0)[1] = kB, r.Row(0)[2] = kC;
  r.Row(1)[0] = kC, r.Row(1)[1] = kA, r.Row(1)[2] = kB;
  return r;
}

// Stores each pixel in file order (blue, green, red). With extra = 1 every pixel gets a fourth
// byte 0xEE, the 32-bit layout, and the reader must still yield the colours of Expected.
Bytes Bgr(std::initializer_list<Pixel24> pixels, int extra = 0) {
  Bytes row;
  for (Pixel24 p : pixels) {
    row.insert(row.end(), {p.Blue, p.Green, p.Red});
    for (int i = 0; i < extra; ++i) row.push_back(0xEE);
  }
  return row;
}

struct FormatCase {
  const char* name;
  BmpSpec spec;
};

class BmpFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(BmpFormats, ReadsThePicture) {
  Raster picture;
  std::string error;
  ASSERT_TRUE(ReadBmp(Build(GetParam().spec), picture, error)) << error;
  EXPECT_EQ(picture, Expected());
}

// A positive height stores the bottom row (C A B) first and a negative height stores the top row
// first. Palette indices 3 1 2 pick C A B from {D, A, B, C}, so entry 0 is never used. In Palette4
// each byte holds two pixels, high nibble first, so 0x31 0x20 is 3 1 2 plus padding. The
// short-palette case declares only 3 colours.
INSTANTIATE_TEST_SUITE_P(
    Formats, BmpFormats,
    ::testing::Values(FormatCase{"BottomUp24", {3, 2, 24, 40, 0, {}, {Bgr({kC, kA, kB}), Bgr({kA, kB, kC})}}},
                      FormatCase{"TopDown24", {3, -2, 24, 40, 0, {}, {Bgr({kA, kB, kC}), Bgr({kC, kA, kB})}}},
                      FormatCase{"Pixels32", {3, 2, 32, 40, 0, {}, {Bgr({kC, kA, kB}, 1), Bgr({kA, kB, kC}, 1)}}},
                      FormatCase{"Palette8", {3, 2, 8, 40, 4, {kD, kA, kB, kC}, {{3, 1, 2}, {1, 2, 3}}}},
                      FormatCase{"Palette8TopDownShortPalette",
                                 {3, -2, 8, 40, 3, {kA, kB, kC}, {{0, 1, 2}, {2, 0, 1}}}},
                      FormatCase{"Palette4", {3, 2, 4, 40, 4, {kD, kA, kB, kC}, {{0x31, 0x20}, {0x12, 0x30}}}},
                      FormatCase{"LongHeader24", {3, 2, 24, 124, 0, {}, {Bgr({kC, kA, kB}), Bgr({kA, kB, kC})}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(BmpReader, OneBitAndCoreHeaderPalettes) {
  // 1 bit: two colours, 3 x 2; top row A C A, bottom row C C A.
  BmpSpec oneBit{3, 2, 1, 40, 0, {kA, kC}, {{0b11000000}, {0b01000000}}};
  // The high bit is the leftmost pixel. The first stored row is the bottom one, 0b110 → 1 1 0 → C
  // C A, and the top row is 0b010 → A C A.
  Raster picture;
  std::string error;
  ASSERT_TRUE(ReadBmp(Build(oneBit), picture, error)) << error;
  EXPECT_EQ(picture.Row(0)[0], kA);
  EXPECT_EQ(picture.Row(0)[1], kC);
  EXPECT_EQ(picture.Row(0)[2], kA);
  EXPECT_EQ(picture.Row(1)[0], kC);
  EXPECT_EQ(picture.Row(1)[1], kC);
  EXPECT_EQ(picture.Row(1)[2], kA);

  // The 12-byte header has 16-bit sizes and 3-byte palette entries; a full 256-entry palette.
  BmpSpec core{3, 2, 8, 12, 0, std::vector<Pixel24>(256, kD), {{3, 1, 2}, {1, 2, 3}}};
  // Only entries 1 to 3 differ from D, so the same index rows as Palette8 give the Expected
  // picture.
  core.palette[1] = kA, core.palette[2] = kB, core.palette[3] = kC;
  ASSERT_TRUE(ReadBmp(Build(core), picture, error)) << error;
  EXPECT_EQ(picture, Expected());
}

// An index beyond a short palette reads as black instead of reaching past it.
TEST(BmpReader, IndexBeyondThePaletteIsBlack) {
  // Declares 2 colours, so index 1 is kB and index 200 lies past the palette.
  BmpSpec spec{2, 1, 8, 40, 2, {kA, kB}, {{1, 200}}};
  Raster picture;
  std::string error;
  ASSERT_TRUE(ReadBmp(Build(spec), picture, error)) << error;
  EXPECT_EQ(picture.Row(0)[0], kB);
  EXPECT_EQ(picture.Row(0)[1], (Pixel24{0, 0, 0}));
}

TEST(BmpReader, WriterOutputReadsBack) {
  Raster picture(5, 3);  // 15 bytes a row: one byte of padding
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) picture.Row(y)[x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77};
  Raster back;
  std::string error;
  ASSERT_TRUE(ReadBmp(EncodeBmp24(picture), back, error)) << error;
  EXPECT_EQ(back, picture);
}

// The Palette8 picture again: 14 + 40 header bytes, 16 palette bytes, then pixels at 70 in two
// 4-byte rows, 78 bytes in all. The damage cases patch fixed fields of this file: 10 pixel offset,
// 14 header size, 18 width, 22 height, 26 planes, 28 bit count, 30 compression, 46 colours used.
Bytes GoodFile() { return Build({3, 2, 8, 40, 4, {kD, kA, kB, kC}, {{3, 1, 2}, {1, 2, 3}}}); }

TEST(BmpReader, UndamagedFileReads) {
  Raster picture;
  std::string error;
  ASSERT_TRUE(ReadBmp(GoodFile(), picture, error)) << error;
  EXPECT_EQ(picture, Expected());
}

struct DamageCase {
  const char* name;
  std::function<void(Bytes&)> damage;
};

class BmpDamage : public ::testing::TestWithParam<DamageCase> {};

// A damaged file is refused with a reason, and the picture keeps what it held.
TEST_P(BmpDamage, IsRefused) {
  Bytes file = GoodFile();
  GetParam().damage(file);
  // The raster starts as a 1 x 1 kD picture, so the checks below can see that a refusal left it as
  // it was.
  Raster picture(1, 1);
  picture.Row(0)[0] = kD;
  std::string error;
  EXPECT_FALSE(ReadBmp(file, picture, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(picture.Width(), 1);
  EXPECT_EQ(picture.Row(0)[0], kD);
}

// RowsBeyondTheData claims 3 rows where only 2 follow, PixelsInsideHeaders points the data at byte
// 20 inside the info header, PalettePastEnd claims 200 entries where 16 bytes follow, and
// PaletteTooLarge asks for 257 entries for 8 bits.
INSTANTIATE_TEST_SUITE_P(Damage, BmpDamage,
                         ::testing::Values(DamageCase{"Empty", [](Bytes& f) { f.clear(); }},
                                           DamageCase{"NoSignature", [](Bytes& f) { f[0] = 'P'; }},
                                           DamageCase{"HeaderSizeZero", [](Bytes& f) { SetU32(f, 14, 0); }},
                                           DamageCase{"HeaderSizeOdd", [](Bytes& f) { SetU32(f, 14, 13); }},
                                           DamageCase{"HeaderSizeHuge", [](Bytes& f) { SetU32(f, 14, 0xFFFFFFF0); }},
                                           DamageCase{"HeaderPastEnd", [](Bytes& f) { SetU32(f, 14, 124); }},
                                           DamageCase{"WidthZero", [](Bytes& f) { SetU32(f, 18, 0); }},
                                           DamageCase{"WidthNegative", [](Bytes& f) { SetU32(f, 18, 0xFFFFFFFD); }},
                                           DamageCase{"HeightZero", [](Bytes& f) { SetU32(f, 22, 0); }},
                                           DamageCase{"HeightMostNegative",
                                                      [](Bytes& f) { SetU32(f, 22, 0x80000000); }},
                                           DamageCase{"HugeSizeFromTinyFile",
                                                      [](Bytes& f) { SetU32(f, 18, 100000), SetU32(f, 22, 100000); }},
                                           DamageCase{"RowsBeyondTheData", [](Bytes& f) { SetU32(f, 22, 3); }},
                                           DamageCase{"PlanesTwo", [](Bytes& f) { f[26] = 2; }},
                                           DamageCase{"BitCount16", [](Bytes& f) { f[28] = 16; }},
                                           DamageCase{"BitCountZero", [](Bytes& f) { f[28] = 0; }},
                                           DamageCase{"Compressed", [](Bytes& f) { SetU32(f, 30, 1); }},
                                           DamageCase{"PaletteTooLarge", [](Bytes& f) { SetU32(f, 46, 257); }},
                                           DamageCase{"PalettePastEnd", [](Bytes& f) { SetU32(f, 46, 200); }},
                                           DamageCase{"PixelsInsideHeaders", [](Bytes& f) { SetU32(f, 10, 20); }},
                                           DamageCase{"PixelsPastEnd", [](Bytes& f) { SetU32(f, 10, 0xFFFFFFFF); }},
                                           DamageCase{"PixelsCutShort", [](Bytes& f) { f.pop_back(); }}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Every cut of a good file is refused, and nothing is read past the end (the sanitizer build would see it).
TEST(BmpReader, EveryTruncationIsRefused) {
  const Bytes good = GoodFile();
  // Lengths run from 0 to 77, so every proper prefix is tried, including those that cut a header
  // mid-field.
  for (std::size_t length = 0; length < good.size(); ++length) {
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    Raster picture;
    std::string error;
    EXPECT_FALSE(ReadBmp(cut, picture, error)) << "length " << length;
  }
}

// Random damage to the headers never reads outside the file; a file that still reads has the size it claims.
TEST(BmpReader, RandomHeaderDamageStaysInBounds) {
  const Bytes good = GoodFile();
  std::mt19937 random(1234);
  for (int round = 0; round < 5000; ++round) {
    Bytes file = good;
    int flips = 1 + static_cast<int>(random() % 4);
    // Only bytes 0 to 69 are hit: both headers and the palette, never the pixel rows.
    for (int i = 0; i < flips; ++i) file[random() % 70] = static_cast<std::uint8_t>(random());
    Raster picture;
    std::string error;
    if (ReadBmp(file, picture, error)) {
      EXPECT_GT(picture.Width(), 0);
      EXPECT_GT(picture.Height(), 0);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
