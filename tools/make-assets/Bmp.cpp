#include "Bmp.h"

#include <algorithm>
#include <cmath>

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Pixel8 Quantise(Rgb colour) { return {Byte(colour.r), Byte(colour.g), Byte(colour.b)}; }

std::vector<std::uint8_t> BmpBytes(const Canvas& canvas) {
  const auto width = static_cast<std::uint32_t>(canvas.Width()), height = static_cast<std::uint32_t>(canvas.Height());
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4, imageSize = stride * height;
  constexpr std::uint32_t kHeaders = 14 + 40;
  constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch
  std::vector<std::uint8_t> out;
  out.reserve(kHeaders + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, kHeaders + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, kHeaders);
  Put32(out, 40);  // BITMAPINFOHEADER
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up
  Put16(out, 1);       // planes
  Put16(out, 24);      // bits per pixel
  Put32(out, 0);       // no compression
  Put32(out, imageSize);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, 0);  // no palette
  Put32(out, 0);
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Pixel8 p = Quantise(canvas.At(x, y));
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}
