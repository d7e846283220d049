// Fuzz target: the BMP reader, on a picture file's whole bytes.
#include <cstdint>

#include "PictureReaderCheck.h"
#include "platform/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckPictureReader(ReadBmp, data, size);
  return 0;
}
