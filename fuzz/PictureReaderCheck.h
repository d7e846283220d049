// Shared by the picture readers' fuzz targets: whatever the bytes, a reader either gives a picture
// within the size limits or refuses with a reason, leaving the picture it was given untouched.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/PictureLimits.h"
#include "platform/Raster.h"

using TPictureReader = bool (*)(std::span<const std::uint8_t> bytes, Raster& picture, std::string& error);

inline void CheckPictureReader(TPictureReader read, const std::uint8_t* data, std::size_t size) {
  const Raster before(3, 2);
  Raster picture = before;
  std::string error;
  if (read(std::span(data, size), picture, error)) {
    FUZZ_CHECK(
        PictureSizeAllowed(static_cast<std::uint64_t>(picture.Width()), static_cast<std::uint64_t>(picture.Height())));
  } else {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(picture == before);
  }
}
