// Font files found through fontconfig, as the desktop has it.
#include <fontconfig/fontconfig.h>

#include <cstring>

#include "platform/FontFace.h"

namespace {

// Walks every family name fontconfig put on the match, index 0 upward until it stops answering,
// because a font can carry more than one family name; only an exact byte-for-byte match counts.
bool HasFamily(FcPattern* match, const char* family) {
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &value) == FcResultMatch; ++n)
    if (std::strcmp(reinterpret_cast<const char*>(value), family) == 0) return true;
  return false;
}

// The fontconfig configuration this program looks fonts up in, loaded on first use and freed at exit.
class LoadedConfig {
 public:
  // FcInitLoadConfigAndFonts can yield nullptr, so the destructor and FindFontFile both check for
  // it.
  LoadedConfig() : config_(FcInitLoadConfigAndFonts()) {}
  ~LoadedConfig() {
    if (config_ != nullptr) FcConfigDestroy(config_);
  }
  // Copying is deleted so the configuration is destroyed only once.
  LoadedConfig(const LoadedConfig&) = delete;
  LoadedConfig& operator=(const LoadedConfig&) = delete;
  FcConfig* Get() const { return config_; }

 private:
  FcConfig* config_;
};

FcConfig* Config() {
  // A function-local static is loaded on the first call and destroyed at exit; a failed load stays
  // nullptr for every later call and is never retried.
  static const LoadedConfig loaded;
  return loaded.Get();
}

std::string MissingMessage(const FaceChoice& face) {
  return std::string("font ") + face.Family + " not found: install the Debian package " + face.Package;
}

}  // namespace

std::optional<FontFile> FindFontFile(const FaceChoice& face, std::string& error) {
  FcConfig* config = Config();
  if (config == nullptr) {
    error = "fontconfig could not load its configuration; " + MissingMessage(face);
    return std::nullopt;
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.Family));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitute steps must run before FcFontMatch, which compares fonts against the filled-in
  // defaults.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  // The query pattern is no longer needed once the match exists; the match itself is owned here
  // until it is destroyed below.
  FcPatternDestroy(pattern);

  std::optional<FontFile> found;
  FcChar8* path = nullptr;
  int index = 0;
  // fontconfig always answers with some font: only the family asked for will do.
  if (match != nullptr && HasFamily(match, face.Family) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // A match without an index entry is taken as the first face in its file.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    // The path points into the match, so it is copied into the std::string here, before the match
    // is destroyed.
    found = FontFile{reinterpret_cast<const char*>(path), index};
  } else {
    error = MissingMessage(face);
  }
  if (match != nullptr) FcPatternDestroy(match);
  return found;
}
