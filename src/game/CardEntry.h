// A card as the stage lists write it: one double-byte name, then nothing (level 1) or a level of
// one or two decimal digits. "剣" is 剣 at level 1, "扉10" is 扉 at level 10.
#pragma once

#include <cstdint>
#include <string_view>

struct TCardSpec {
  std::string_view Name;
  std::int32_t Level;
};

// Splits by characters; any other shape is a programming error.
TCardSpec ParseCardSpec(std::string_view spec);
