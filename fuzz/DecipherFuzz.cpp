// Fuzz target: the story decipherer, on the bytes of an enciphered story file read by its name.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/DrelCrypt.h"
#include "engine/Result.h"

namespace {

const std::string kStoryFile = "story.c.txt";
const std::string kPassPhrase = "Quandetris";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  WriteScratchFile(kStoryFile, data, size);
  static std::vector<std::string> lines(TDrelCrypt::kLineCapacity);
  int count = -1;
  std::string result;
  TDrelCrypt::DecipherFile(kStoryFile, kPassPhrase, lines, count, result);
  FUZZ_CHECK(IsResultText(result));
  if (Succeeded(result)) {
    FUZZ_CHECK(count >= 0 && count < TDrelCrypt::kLineCapacity);
    // Every CR LF of the plain text ended a line.
    for (int i = 0; i < count; ++i) FUZZ_CHECK(lines[static_cast<std::size_t>(i)].find("\r\n") == std::string::npos);
  }
  return 0;
}
