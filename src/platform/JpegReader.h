// JPEG files through libjpeg, decoded straight into 24-bit blue-green-red rows.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Raster.h"

// Called by the picture loader with a whole file's bytes. On success the picture holds the decoded pixels and
// the result is true; a damaged, cut-short or unsupported file (CMYK, say) gives false with error saying why,
// and leaves picture unchanged. libjpeg's errors come back here; they never end the program.
bool ReadJpeg(std::span<const std::uint8_t> file, Raster& picture, std::string& error);
