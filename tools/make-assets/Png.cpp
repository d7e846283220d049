/*
 * Turns a canvas and a matching opacity list into PNG bytes: the pixels become RGBA rows, the rows
 * are wrapped in a zlib stream of uncompressed blocks, and each piece goes into a chunk with its
 * length, type and CRC. The CRC table is built once, on first use.
 */
#include "Png.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "Bmp.h"

namespace {

std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the length, which is why typeAt marks where the
  // type starts.
  PutBigEndian(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// A zlib stream of stored blocks, each at most 65535 bytes, with its Adler-32 sum.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  std::size_t at = 0;
  // A do-while, so empty input still yields one final block of length 0.
  do {
    const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + size == raw.size();
    // Only the last block gets the final flag; 70000 bytes become blocks of 65535 and 4465.
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    // The length is written low byte first, then its one's complement, as stored blocks require.
    out.push_back(static_cast<std::uint8_t>(~size));
    out.push_back(static_cast<std::uint8_t>(~size >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // The Adler-32 sum covers the raw bytes, not the framed blocks, and is stored big-endian with b
  // above a.
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

// opacity must hold width times height values, row by row. Each row is a zero filter byte and then
// four bytes per pixel, so a 48-pixel icon makes 48 x 193 = 9264 raw bytes, which fit in one
// block.
std::vector<std::uint8_t> PngBytes(const Canvas& canvas, const std::vector<float>& opacity) {
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < canvas.Height(); ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < canvas.Width(); ++x) {
      const Pixel8 p = Quantise(canvas.At(x, y));
      // Opacity is clamped and rounded to 0 to 255; 0.5 becomes 128.
      const float a = std::clamp(opacity[static_cast<std::size_t>(y) * canvas.Width() + x], 0.0f, 1.0f);
      raw.insert(raw.end(), {p.r, p.g, p.b, static_cast<std::uint8_t>(std::lround(a * 255.0f))});
    }
  }
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(canvas.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(canvas.Height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace

  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}
