// The two faces the board and the story window write with.
#pragma once

#include <string>

inline const std::string kGothicFont = "ＭＳ ゴシック";
inline const std::string kMinchoFont = "ＭＳ 明朝";
