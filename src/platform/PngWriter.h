// Writing pictures as PNG files, through libpng: the board's frame when the player asks for a
// screenshot, and the desktop icons the asset tool paints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Raster.h"

struct TPngImage {
  int Width = 0;
  int Height = 0;
  int Channels = 3;                  // 3: red, green, blue; 4: with opacity after them
  std::vector<std::uint8_t> Pixels;  // rows top-down, Channels bytes a pixel
};

// The frame's pixels in the order PNG keeps them.
TPngImage PngImageOf(const Raster& frame);

// False, with error naming the file and what libpng said, when it cannot be written.
bool WritePng(const std::string& path, const TPngImage& image, std::string& error);
