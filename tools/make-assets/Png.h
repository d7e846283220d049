// Writes a canvas as a PNG with an alpha channel, for the desktop icon: the key colour becomes
// fully transparent. Stored (uncompressed) deflate blocks keep the writer small.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

std::vector<std::uint8_t> PngBytes(const Canvas& canvas, Rgb transparent);
