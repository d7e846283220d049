// How large a picture file may claim to be before it is refused rather than read.
#pragma once

#include <cstdint>

#include "platform/Raster.h"

// 32 million pixels (about 100 MB at three bytes each): far beyond the game's 600 x 450 screens, yet small
// enough that a damaged header cannot make the reader ask for gigabytes.
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 25;

// Called by the picture readers on the size a file claims.
constexpr bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
  return width >= 1 && height >= 1 && width <= static_cast<std::uint64_t>(kMaxRasterWidth) &&
         height <= kMaxPicturePixels && width * height <= kMaxPicturePixels;
}
