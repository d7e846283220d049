/*
 * A TDrawingKey is a text string of ';'-terminated numbers, with each text prefixed by its length.
 * A TRegionMemo stores the region's pixels row by row together with the key they were drawn from.
 * Restore copies those pixels back only on an equal key.
 */
#include "view/RegionMemo.h"

#include <algorithm>

#include "engine/Assert.h"

void TDrawingKey::AddNumber(int value) {
  // For example, 7 becomes "7;" and the text "Ab" becomes "2;Ab".
  bytes_ += std::to_string(value);
  bytes_ += ';';
}

void TDrawingKey::AddText(std::string_view text) {
  AddNumber(static_cast<int>(text.size()));
  bytes_ += text;
}

bool TRegionMemo::Restore(TDrelBitmap& bitmap, const TDrawingKey& key) const {
  // Until the first Remember the memo is invalid, so every Restore misses.
  if (!valid_ || !(key == key_)) return false;
  const auto width = static_cast<std::size_t>(RectWidth(region_));
  auto from = pixels_.begin();
  for (int y = region_.Top; y < region_.Bottom; ++y, from += static_cast<std::ptrdiff_t>(width))
    std::copy_n(from, width, bitmap.Pixels[static_cast<std::size_t>(y)] + region_.Left);
  return true;
}

void TRegionMemo::Remember(const TDrelBitmap& bitmap, const TDrawingKey& key) {
  // The region lies inside the 600 x 450 board.
  DREL_ASSERT(
      region_.Left >= 0 && region_.Right <= bitmap.Width() && region_.Top >= 0 && region_.Bottom <= bitmap.Height(),
      "UnitPaint");
  const auto width = static_cast<std::size_t>(RectWidth(region_));
  // The region never changes, so after the first call this resize keeps the same size.
  pixels_.resize(width * static_cast<std::size_t>(RectHeight(region_)));
  auto to = pixels_.begin();
  for (int y = region_.Top; y < region_.Bottom; ++y, to += static_cast<std::ptrdiff_t>(width)) {
    const TPixelRow row = bitmap.Pixels[static_cast<std::size_t>(y)] + region_.Left;
    std::copy_n(row, width, to);
  }
  key_ = key;
  valid_ = true;
}
