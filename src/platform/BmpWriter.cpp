/*
 * Encodes a raster as a 24-bit BMP in memory: a 14-byte file header, a 40-byte info header, then
 * the rows from the bottom up, each padded to a multiple of four bytes. WriteBmp24 writes those
 * bytes to a file.
 */
#include "platform/BmpWriter.h"

#include <fstream>

namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Raster& picture) {
  constexpr std::uint32_t kHeadersSize = 14 + 40;
  auto width = static_cast<std::uint32_t>(picture.Width());
  auto height = static_cast<std::uint32_t>(picture.Height());
  // Width 5 needs 15 bytes of pixels, padded to 16.
  std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  std::uint32_t pixelBytes = stride * height;
  std::vector<std::uint8_t> out;
  out.reserve(kHeadersSize + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, kHeadersSize + pixelBytes);
  PutU32(out, 0);             // reserved
  PutU32(out, kHeadersSize);  // pixels follow the headers
  PutU32(out, 40);
  PutU32(out, width);
  PutU32(out, height);  // positive: bottom-up rows
  PutU16(out, 1);       // planes
  PutU16(out, 24);
  PutU32(out, 0);  // no compression
  PutU32(out, pixelBytes);
  PutU32(out, 2835);  // 72 dots per inch, in dots per metre
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  // The raster's last row goes first, matching the positive height.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    const Pixel24* row = picture.Row(y);
    for (std::uint32_t x = 0; x < width; ++x) {
      // Each pixel is stored blue first.
      out.push_back(row[x].Blue);
      out.push_back(row[x].Green);
      out.push_back(row[x].Red);
    }
    out.resize(out.size() + (stride - width * 3), 0);
  }
  return out;
}

bool WriteBmp24(const std::string& path, const Raster& picture, std::string& error) {
  std::vector<std::uint8_t> bytes = EncodeBmp24(picture);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, so a failed final flush also counts as a failure.
  file.close();
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
