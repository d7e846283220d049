#include <gtest/gtest.h>

#include "game/CardEntry.h"
#include "support/TestSupport.h"

namespace {

TEST(CardSpecTest, NameThenAnOptionalLevel) {
  const struct {
    const char* Spec;
    const char* Name;
    int Level;
  } cases[] = {{"剣", "剣", 1},
               {"剣5", "剣", 5},
               {"扉10", "扉", 10},
               {"扉0", "扉", 0},
               {"Ｈ2", "Ｈ", 2},
               // ソ's trail byte is a backslash, 表's too: the split is by characters.
               {"ソ7", "ソ", 7},
               {"表", "表", 1},
               {"石09", "石", 9}};
  for (const auto& c : cases) {
    const TCardSpec spec = ParseCardSpec(c.Spec);
    EXPECT_SJIS_EQ(c.Name, spec.Name);
    EXPECT_EQ(c.Level, spec.Level) << Utf8(c.Spec);
  }
}

TEST(CardSpecDeathTest, AnyOtherShapeIsAProgrammingError) {
  for (const char* spec : {"", "A1", "剣123", "剣x", "剣１", "剣剣", "12"}) {
    EXPECT_DEATH(ParseCardSpec(spec), "Assertion failure \\(UnitStage, line") << Utf8(spec);
  }
  EXPECT_DEATH(ParseCardSpec(std::string_view("\x8C", 1)), "Assertion failure \\(UnitStage, line");
}

}  // namespace
