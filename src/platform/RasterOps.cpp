/*
 * Clipped rectangle fills and byte-wise raster combining on Raster rows. ClipTo intersects a
 * rectangle with a raster's bounds, so that FillRect and CopyRect never touch memory outside a
 * raster. CopyRect clips twice: first against the source, then the shifted rectangle against the
 * target. CombineBytes applies the RasterOp to a whole row as plain bytes, so each colour channel
 * of a pixel is combined on its own.
 */
#include "platform/RasterOps.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The part of rect that lies inside a width x height raster (possibly empty).
PixelRect ClipTo(PixelRect rect, int width, int height) {
  // The result can have Right below Left or Bottom below Top; callers treat that as empty.
  return {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, width), std::min(rect.Bottom, height)};
}

void CombineBytes(std::uint8_t* t, const std::uint8_t* s, std::size_t count, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      std::memcpy(t, s, count);
      return;
    case RasterOp::And:
      for (std::size_t i = 0; i < count; ++i) t[i] &= s[i];
      return;
    case RasterOp::Or:
      for (std::size_t i = 0; i < count; ++i) t[i] |= s[i];
      return;
    case RasterOp::AndNot:
      for (std::size_t i = 0; i < count; ++i) t[i] &= static_cast<std::uint8_t>(~s[i]);
      return;
  }
}

}  // namespace

void FillRect(Raster& target, PixelRect rect, Pixel24 colour) {
  PixelRect r = ClipTo(rect, target.Width(), target.Height());
  // Only the width needs checking here: an empty height makes the loop below run zero times.
  if (r.Right <= r.Left) return;
  for (int y = r.Top; y < r.Bottom; ++y) std::fill(target.Row(y) + r.Left, target.Row(y) + r.Right, colour);
}

void CopyRect(Raster& target, int x, int y, const Raster& source, PixelRect sourceRect, RasterOp op) {
  PixelRect src = ClipTo(sourceRect, source.Width(), source.Height());
  // Shift the target corner by what the source clipping cut off on the left and top.
  x += src.Left - sourceRect.Left;
  y += src.Top - sourceRect.Top;
  PixelRect dst =
      ClipTo({x, y, x + (src.Right - src.Left), y + (src.Bottom - src.Top)}, target.Width(), target.Height());
  int width = dst.Right - dst.Left;
  if (width <= 0) return;
  // If the target clip cut columns off, for example x = -4 giving dst.Left = 0, srcLeft skips the
  // same 4 source columns, keeping source and target aligned.
  int srcLeft = src.Left + (dst.Left - x);
  int srcTop = src.Top + (dst.Top - y);
  for (int row = 0; row < dst.Bottom - dst.Top; ++row) {
    auto* t = reinterpret_cast<std::uint8_t*>(target.Row(dst.Top + row) + dst.Left);
    auto* s = reinterpret_cast<const std::uint8_t*>(source.Row(srcTop + row) + srcLeft);
    CombineBytes(t, s, static_cast<std::size_t>(width) * sizeof(Pixel24), op);
  }
}

void CopyRaster(Raster& target, int x, int y, const Raster& source, RasterOp op) {
  CopyRect(target, x, y, source, {0, 0, source.Width(), source.Height()}, op);
}

Raster TwoColourMask(const Raster& source, Pixel24 key) {
  constexpr Pixel24 kWhite{255, 255, 255};
  constexpr Pixel24 kBlack{0, 0, 0};
  // The mask has the source's size; every pixel starts black and is then overwritten.
  Raster mask(source.Width(), source.Height());
  for (int y = 0; y < source.Height(); ++y) {
    const Pixel24* in = source.Row(y);
    Pixel24* out = mask.Row(y);
    for (int x = 0; x < source.Width(); ++x) out[x] = in[x] == key ? kWhite : kBlack;
  }
  return mask;
}
