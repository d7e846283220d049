/*
 * Pins the card spec grammar that ParseCardSpec accepts. A spec is one double-byte Shift-JIS name,
 * then an optional ASCII level of one or two digits; without a level it defaults to 1. Every other
 * shape stops with an assertion from UnitStage.
 */
#include <gtest/gtest.h>

#include "game/CardEntry.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

TEST(CardSpecTest, NameThenAnOptionalLevel) {
  const struct {
    const char* Spec;
    const char* Name;
    int Level;
  } cases[] = {{"剣"_sj, "剣"_sj, 1},
               {"剣5"_sj, "剣"_sj, 5},
               {"扉10"_sj, "扉"_sj, 10},
               {"扉0"_sj, "扉"_sj, 0},
               {"Ｈ2"_sj, "Ｈ"_sj, 2},
               // ソ's trail byte is a backslash, 表's too: the split is by characters.
               {"ソ7"_sj, "ソ"_sj, 7},
               {"表"_sj, "表"_sj, 1},
               {"石09"_sj, "石"_sj, 9}};
  // Leading zeros are allowed, as "石09" gives 9, and level 0 is valid.
  for (const auto& c : cases) {
    const TCardSpec spec = ParseCardSpec(c.Spec);
    EXPECT_SJIS_EQ(c.Name, spec.Name);
    EXPECT_EQ(c.Level, spec.Level) << Utf8(c.Spec);
  }
}

TEST(CardSpecDeathTest, AnyOtherShapeIsAProgrammingError) {
  // In order, these cases are: empty, a single-byte name, three digits, a non-digit, a full-width
  // digit, two names, and digits alone.
  for (const char* spec : {"", "A1", "剣123"_sj, "剣x"_sj, "剣１"_sj, "剣剣"_sj, "12"}) {
    EXPECT_DEATH(ParseCardSpec(spec), "Assertion failure \\(UnitStage, line") << Utf8(spec);
  }
  // A lead byte with no trail byte, sliced to length 1, so that the spec ends in the middle of a
  // character.
  EXPECT_DEATH(ParseCardSpec(std::string_view("\x8C", 1)), "Assertion failure \\(UnitStage, line");
}

}  // namespace
