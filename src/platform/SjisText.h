// Walking Shift-JIS (code page 932) text character by character for drawing.
#pragma once

#include <cstddef>
#include <string_view>

// One drawable character: its Unicode code point and the bytes it takes in the text (1 or 2).
struct SjisChar {
  char32_t Code;
  std::size_t Bytes;
};

// Called by text drawing for each character from pos on. Bytes that code page 932 does not define
// come back as "?" (one byte) or "・" (a double-byte pair), so every text can be drawn.
SjisChar DecodeSjisChar(std::string_view text, std::size_t pos);
