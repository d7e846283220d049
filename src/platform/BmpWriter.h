// Writing a raster as a 24-bit Windows BMP file (bottom-up, 40-byte header, no palette).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Raster.h"

// Called by the tools and tests that make pictures: the complete file's bytes.
std::vector<std::uint8_t> EncodeBmp24(const Raster& picture);

// Called to save a frame or a picture; false with error naming the file when it cannot be written.
bool WriteBmp24(const std::string& path, const Raster& picture, std::string& error);
