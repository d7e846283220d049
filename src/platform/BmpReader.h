// Windows BMP files: uncompressed 1-, 4-, 8-bit palettised, 24- and 32-bit, bottom-up or top-down.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Raster.h"

// Called by the picture loader with a whole file's bytes. On success the picture holds its pixels (top-down)
// and the result is true; otherwise picture is unchanged and error says what is wrong with the file. Every
// header field is checked against the file's length before anything is read.
bool ReadBmp(std::span<const std::uint8_t> file, Raster& picture, std::string& error);
