// Writes a canvas as a Windows BMP (24 bits per pixel, rows bottom-up), through the game's own
// writer, after rounding each colour to bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

struct Pixel8 {
  std::uint8_t r, g, b;
};

// A colour rounded to the bytes written to the file.
Pixel8 Quantise(Rgb colour);

std::vector<std::uint8_t> BmpBytes(const Canvas& canvas);
