#include "platform/FontFace.h"

#include <array>

#include "platform/SjisLiteral.h"

namespace {

// fontconfig alone would answer a Latin sans face for these names, so the families are named outright.
const std::array<FaceChoice, 3> kFaces = {{
    {"ＭＳ ゴシック"_sj, "IPAGothic", "fonts-ipafont-gothic", true},
    {"ＭＳ Ｐゴシック"_sj, "IPAPGothic", "fonts-ipafont-gothic", false},
    {"ＭＳ 明朝"_sj, "IPAMincho", "fonts-ipafont-mincho", true},
}};

}  // namespace

std::span<const FaceChoice> GameFaces() { return kFaces; }

std::size_t ChooseFace(std::string_view gameName) {
  for (std::size_t i = 0; i < kFaces.size(); ++i)
    if (kFaces[i].GameName == gameName) return i;
  return 0;
}
