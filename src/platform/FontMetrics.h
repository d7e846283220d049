// The cell metrics of the game's Japanese faces at a height of h pixels. The faces were designed with the cell
// equal to the em square (ascent 220 and descent 36 of 256 units), so the pixel size of the em is h itself.
#pragma once

// Heights larger than this draw nothing: no screen of the game needs glyphs this big.
inline constexpr int kMaxTextHeight = 2048;

// Called by text drawing: pixels from the top of the cell down to the baseline, round(h * 220 / 256).
constexpr int CellAscent(int h) { return (h * 220 + 128) / 256; }

// Called by text drawing: the pen advance of a single-byte character in a fixed-pitch face, h / 2 rounded up
// at .5; a double-byte character advances twice as far.
constexpr int HalfWidthAdvance(int h) { return (h + 1) / 2; }

// Called by the glyph cache: up to 16 px the faces are drawn bilevel (grid-fitted, no grey), larger ones smooth.
constexpr bool DrawsBilevel(int h) { return h <= 16; }

// Called by text drawing: synthetic bold widens every character by one pixel.
inline constexpr int kBoldExtraAdvance = 1;
