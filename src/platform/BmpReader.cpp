/*
 * Decodes a BMP file in two stages. ReadLayout checks the headers, and every offset against the
 * file's length, and fills a BmpLayout. ReadBmp then loads the palette into a 256-entry table and
 * converts each stored row into a top-down Raster. All multi-byte fields are little-endian.
 */
#include "platform/BmpReader.h"

#include <array>

#include "platform/PictureLimits.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest header: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t kCompressionNone = 0;

// Little-endian reads; callers keep every byte read inside the span.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

struct BmpLayout {
  // Kept in 64 bits, so negating the most negative 32-bit height cannot overflow.
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows stored top-down
  std::uint32_t bitCount = 0;
  std::uint32_t paletteEntries = 0;
  std::uint32_t paletteEntrySize = 4;
  std::size_t paletteOffset = 0;
  std::uint64_t pixelOffset = 0;
};

bool Fail(std::string& error, const char* message) {
  error = message;
  return false;
}

// Reads and checks the two headers; every offset it returns lies inside the file.
bool ReadLayout(std::span<const std::uint8_t> file, BmpLayout& layout, std::string& error) {
  // Both the file header and the header-size field must be present before either is read.
  if (file.size() < kFileHeaderSize + 4) return Fail(error, "too short for a BMP file");
  if (file[0] != 'B' || file[1] != 'M') return Fail(error, "not a BMP file (no \"BM\" signature)");
  layout.pixelOffset = U32(file, 10);
  std::uint32_t headerSize = U32(file, kFileHeaderSize);
  // Accepts the 12-byte core header or an info header of 40 to 124 bytes; only the first 40 bytes
  // of a larger header are read.
  if (headerSize != kCoreHeaderSize && (headerSize < 40 || headerSize > 124))
    return Fail(error, "unknown BMP header size");
  if (file.size() < kFileHeaderSize + headerSize) return Fail(error, "BMP header cut short");
  std::size_t h = kFileHeaderSize;
  std::uint32_t planes = 0;
  std::uint32_t compression = kCompressionNone;
  std::uint32_t coloursUsed = 0;
  if (headerSize == kCoreHeaderSize) {
    // Core header sizes are unsigned 16-bit, so such a file is never top-down.
    layout.width = U16(file, h + 4);
    layout.height = U16(file, h + 6);
    planes = U16(file, h + 8);
    layout.bitCount = U16(file, h + 10);
    layout.paletteEntrySize = 3;
  } else {
    // Info header sizes are signed 32-bit; the cast keeps the sign of a negative height.
    layout.width = static_cast<std::int32_t>(U32(file, h + 4));
    layout.height = static_cast<std::int32_t>(U32(file, h + 8));
    planes = U16(file, h + 12);
    layout.bitCount = U16(file, h + 14);
    compression = U32(file, h + 16);
    coloursUsed = U32(file, h + 32);
  }
  if (planes != 1) return Fail(error, "BMP plane count is not 1");
  if (compression != kCompressionNone) return Fail(error, "compressed BMP files are not supported");
  std::uint32_t bits = layout.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    return Fail(error, "unsupported BMP bit count (1, 4, 8, 24 or 32 expected)");
  std::uint64_t rows = static_cast<std::uint64_t>(layout.height < 0 ? -layout.height : layout.height);
  if (layout.width < 1 || !PictureSizeAllowed(static_cast<std::uint64_t>(layout.width), rows))
    return Fail(error, "BMP size is zero, negative or too large");
  if (bits <= 8) {
    // A count of 0 means the full 2^bits entries, for example 256 at 8 bits; a larger count is
    // rejected.
    std::uint32_t most = 1u << bits;
    if (coloursUsed > most) return Fail(error, "BMP palette larger than its bit count allows");
    layout.paletteEntries = coloursUsed == 0 ? most : coloursUsed;
  }
  layout.paletteOffset = kFileHeaderSize + headerSize;
  // Computed in 64 bits, so a huge entry count cannot wrap the end back under the file size.
  std::uint64_t paletteEnd = layout.paletteOffset + std::uint64_t{layout.paletteEntries} * layout.paletteEntrySize;
  if (paletteEnd > file.size()) return Fail(error, "BMP palette cut short");
  if (layout.pixelOffset < paletteEnd) return Fail(error, "BMP pixel data overlaps the headers");
  // Rows are padded to whole 32-bit words: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16
  // bytes.
  std::uint64_t stride = (static_cast<std::uint64_t>(layout.width) * bits + 31) / 32 * 4;
  // pixelOffset is checked first, so the subtraction cannot underflow.
  if (layout.pixelOffset > file.size() || stride * rows > file.size() - layout.pixelOffset)
    return Fail(error, "BMP pixel data cut short");
  return true;
}

// The palette padded to 256 entries with black, so no index can reach past it.
std::array<Pixel24, 256> ReadPalette(std::span<const std::uint8_t> file, const BmpLayout& layout) {
  // Zero-initialised, so entries past the file's palette are black; a 24- or 32-bit file leaves
  // the table unused.
  std::array<Pixel24, 256> palette{};
  for (std::uint32_t i = 0; i < layout.paletteEntries; ++i) {
    std::size_t at = layout.paletteOffset + i * layout.paletteEntrySize;
    // Only the first three bytes of an entry are copied; the fourth byte of a 4-byte entry is
    // skipped.
    palette[i] = {file[at], file[at + 1], file[at + 2]};
  }
  return palette;
}

void ReadRow(const std::uint8_t* in, std::uint32_t bits, const std::array<Pixel24, 256>& palette, Pixel24* out,
             int width) {
  if (bits == 24 || bits == 32) {
    std::size_t step = bits / 8;  // the fourth byte of a 32-bit pixel is unused
    for (int x = 0; x < width; ++x, in += step) out[x] = {in[0], in[1], in[2]};
    return;
  }
  // Palettised: pixels packed from the high bits of each byte down.
  unsigned perByte = 8 / bits;
  unsigned mask = (1u << bits) - 1;
  for (unsigned x = 0; x < static_cast<unsigned>(width); ++x) {
    // The first pixel sits in the top bits: at 4 bits x = 0 shifts by 4 and x = 1 by 0; at 1 bit x
    // = 0 shifts by 7.
    unsigned shift = 8 - bits * (1 + x % perByte);
    out[x] = palette[(in[x / perByte] >> shift) & mask];
  }
}

}  // namespace

bool ReadBmp(std::span<const std::uint8_t> file, Raster& picture, std::string& error) {
  BmpLayout layout;
  if (!ReadLayout(file, layout, error)) return false;
  auto width = static_cast<int>(layout.width);
  auto rows = static_cast<int>(layout.height < 0 ? -layout.height : layout.height);
  // Same stride as ReadLayout checked, so every row read lies inside the file.
  std::size_t stride = (static_cast<std::size_t>(width) * layout.bitCount + 31) / 32 * 4;
  std::array<Pixel24, 256> palette = ReadPalette(file, layout);
  Raster read(width, rows);
  for (int y = 0; y < rows; ++y) {
    int stored = layout.height < 0 ? y : rows - 1 - y;  // bottom-up files keep the top row last
    const std::uint8_t* in = file.data() + layout.pixelOffset + static_cast<std::size_t>(stored) * stride;
    ReadRow(in, layout.bitCount, palette, read.Row(y), width);
  }
  picture = std::move(read);
  return true;
}
