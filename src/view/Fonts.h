// The two faces the board and the story window write with.
#pragma once

#include <array>
#include <string>

#include "platform/SjisLiteral.h"

inline const std::string kGothicFont = "ＭＳ ゴシック"_sj;
inline const std::string kMinchoFont = "ＭＳ 明朝"_sj;

// What the game needs at start: every face it writes with.
inline const std::array<std::string, 2> kGameFonts = {kGothicFont, kMinchoFont};
