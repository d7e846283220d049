// The browser build's fonts: no fontconfig, only the files the page's data carries, unmodified
// from Debian's IPA font packages, at fixed paths.
#include <filesystem>
#include <string_view>

#include "platform/FontFace.h"

namespace {

struct ShippedFont {
  std::string_view Family;
  const char* Path;
};

// IPAPGothic stays out: the game never draws with it, and it would add 6 MB to the download.
constexpr ShippedFont kShipped[] = {
    {"IPAGothic", "/fonts/ipag.ttf"},
    {"IPAMincho", "/fonts/ipam.ttf"},
};

}  // namespace

std::optional<FontFile> FindFontFile(const FaceChoice& face, std::string& error) {
  for (const ShippedFont& shipped : kShipped) {
    if (shipped.Family != face.Family) continue;
    std::error_code missing;
    if (std::filesystem::is_regular_file(shipped.Path, missing)) return FontFile{shipped.Path, 0};
    error = std::string("font ") + face.Family + " missing from the page's data at " + shipped.Path;
    return std::nullopt;
  }
  error = std::string("font ") + face.Family + " is not part of the browser build";
  return std::nullopt;
}
