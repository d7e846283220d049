// Writes a canvas as a PNG with an alpha channel, for the desktop icon: each pixel's opacity (0 to 1,
// row by row) comes beside its colour. Stored (uncompressed) deflate blocks keep the writer small.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

std::vector<std::uint8_t> PngBytes(const Canvas& canvas, const std::vector<float>& opacity);
