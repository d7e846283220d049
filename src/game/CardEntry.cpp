/*
 * Splits a stage-list entry into its two-byte name and its decimal level, asserting the shape at
 * each character.
 */
#include "game/CardEntry.h"

#include "engine/Assert.h"
#include "engine/ShiftJis.h"

TCardSpec ParseCardSpec(std::string_view spec) {
  constexpr const char* kUnit = "UnitStage";
  DREL_ASSERT(!spec.empty() && CharLengthAt(spec, 0) == 2, kUnit);
  TCardSpec result{spec.substr(0, 2), 1};
  std::size_t pos = 2;
  int digitCount = 0;
  while (pos < spec.size()) {
    const char digit = spec[pos];
    DREL_ASSERT(CharLengthAt(spec, pos) == 1 && digit >= '0' && digit <= '9' && digitCount < 2, kUnit);
    // The first digit replaces the default 1 and a second shifts it. For "扉10": 1, then 1 * 10 + 0
    // = 10. The assert stops a third digit, so levels run 0 to 99.
    result.Level = digitCount == 0 ? digit - '0' : result.Level * 10 + (digit - '0');
    ++digitCount;
    ++pos;
  }
  return result;
}
