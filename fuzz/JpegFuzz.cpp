// Fuzz target: the JPEG reader, on a picture file's whole bytes.
#include <cstdint>

#include "PictureReaderCheck.h"
#include "platform/JpegReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckPictureReader(ReadJpeg, data, size);
  return 0;
}
