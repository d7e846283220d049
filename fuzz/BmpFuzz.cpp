// Fuzz target: the BMP reader, on a picture file's whole bytes.
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/BmpReader.h"
#include "platform/PictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A picture that is already there must survive a file that cannot be read.
  const Raster before(3, 2);
  Raster picture = before;
  std::string error;
  if (ReadBmp(std::span(data, size), picture, error)) {
    FUZZ_CHECK(
        PictureSizeAllowed(static_cast<std::uint64_t>(picture.Width()), static_cast<std::uint64_t>(picture.Height())));
  } else {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(picture == before);
  }
  return 0;
}
