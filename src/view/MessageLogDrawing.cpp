/*
 * Draws the visible log lines over the background in the log rectangle and fades the rectangle's
 * top and bottom edges. Each drawing first trims the log, then builds a key from the first line's
 * position, the number of lines shown, and each line's grey flag and text. If the memo holds a
 * drawing with that key, the memo copies it back. Otherwise the area is rebuilt from the
 * background, the text is written and the edges are faded, and the result is stored in the memo
 * for the next drawing.
 */
#include "view/MessageLogDrawing.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/MessageLog.h"
#include "view/Fonts.h"
#include "view/Layout.h"

namespace {

constexpr int kLogTextX = 111;
constexpr int kLogFontHeight = 22;
constexpr int kLogTextBottom = 284;  // at rest the last line's top is one line above it
constexpr int kFadeRows = 6;
constexpr int kTopFadeRow = 166;  // shows only the background; the fade deepens downward from here
constexpr int kBottomFadeRow = 283;
constexpr TPixel kOlderLineColour = MakePixel(127, 127, 127);

// Copies only the log rectangle's columns of row y, from the background into the back buffer.
void CopyRowFrom(TDrelBitmap& to, const TDrelBitmap& from, int y) {
  const auto row = static_cast<std::size_t>(y);
  std::memcpy(to.Pixels[row] + kMessageRect.Left, from.Pixels[row] + kMessageRect.Left,
              static_cast<std::size_t>(RectWidth(kMessageRect)) * sizeof(TPixel));
}

// D parts drawn to one part background; D is a constant so that the division by D + 1 is a multiplication.
template <int D>
void BlendRowWith(TDrelBitmap& to, const TDrelBitmap& from, int y) {
  const auto row = static_cast<std::size_t>(y);
  auto* drawn = reinterpret_cast<std::uint8_t*>(to.Pixels[row] + kMessageRect.Left);
  const auto* back = reinterpret_cast<const std::uint8_t*>(from.Pixels[row] + kMessageRect.Left);
  const int bytes = RectWidth(kMessageRect) * static_cast<int>(sizeof(TPixel));
  // Each byte becomes (back + drawn * D) / (D + 1). D = 0 gives pure background. With D = 2, drawn
  // 0 and back 240 give 80.
  for (int i = 0; i < bytes; ++i) drawn[i] = static_cast<std::uint8_t>((back[i] + drawn[i] * D) / (D + 1));
}

// D runs 0 to 5, so rows 166 to 171 and rows 283 down to 278 blend with weights 0 to 5, and the
// outermost row on each side shows only the background.
template <int... D>
void BlendFadeRows(TDrelBitmap& to, const TDrelBitmap& from, std::integer_sequence<int, D...>) {
  (BlendRowWith<D>(to, from, kTopFadeRow + D), ...);
  (BlendRowWith<D>(to, from, kBottomFadeRow - D), ...);
}

}  // namespace

void FadeLogEdges(TDrelBitmap& backBuffer, const TDrelBitmap& background) {
  // Rows 136 to 165 show only the background, which hides any text above the fade.
  for (int y = kMessageRect.Top; y < kTopFadeRow; ++y) CopyRowFrom(backBuffer, background, y);
  BlendFadeRows(backBuffer, background, std::make_integer_sequence<int, kFadeRows>{});
  // Rows 284 to 313 show only the background as well.
  for (int y = kBottomFadeRow + 1; y < kMessageRect.Bottom; ++y) CopyRowFrom(backBuffer, background, y);
}

void DrawMessageLog(TDrelBitmap& backBuffer, const TDrelBitmap& background, TRegionMemo& memo) {
  // Trimming first keeps MessageCount and the indices below limited to the lines that can still be
  // seen.
  TrimMessages();
  LogShown = true;
  // A fifth line peeks in from above while the log is still rising.
  const int shown = std::min(ScrollOffset > 6 ? 5 : 4, MessageCount);
  // Lines stack one line height apart. At rest, with ScrollOffset 0, the last line's top is one
  // line height above 284, and a positive offset moves every line down by that amount.
  const int firstTop = kLogTextBottom + ScrollOffset - kMessageLineHeight * MessageCount;
  // Lines before this index are from earlier batches and are drawn grey.
  const int older = MessageCount - NewCount;
  TDrawingKey key;
  key.AddNumber(firstTop);
  key.AddNumber(shown);
  for (int i = 0; i < shown; ++i) {
    key.AddNumber(i < older ? 1 : 0);
    key.AddText(MessageLines[static_cast<std::size_t>(i)]);
  }
  // The memo holds the region after fading, so a hit needs no further work.
  if (memo.Restore(backBuffer, key)) return;
  // Text is written over whatever is already there, so the whole log area is first reset to the
  // background.
  for (int y = kMessageRect.Top; y < kMessageRect.Bottom; ++y) CopyRowFrom(backBuffer, background, y);
  backBuffer.SetFontName(kGothicFont);
  backBuffer.SetFontHeight(kLogFontHeight);
  for (int i = 0; i < shown; ++i) {
    backBuffer.SetFontColor(i < older ? kOlderLineColour : PixelBlack);
    backBuffer.TextOut(kLogTextX, firstTop + kMessageLineHeight * i, MessageLines[static_cast<std::size_t>(i)]);
  }
  FadeLogEdges(backBuffer, background);
  memo.Remember(backBuffer, key);
}
