/*
 * Checks that TDrelString's Left and Right clamp counts to the text, and that Split keeps empty
 * parts and treats each Shift-JIS double-byte character as one unit, so a trail byte equal to the
 * delimiter does not split.
 */
#include <gtest/gtest.h>

#include "engine/DrelString.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

TEST(DrelString, LeftAndRightClampToTheText) {
  EXPECT_EQ(TDrelString::Left("abcdef", 2), "ab");
  EXPECT_EQ(TDrelString::Left("abcdef", 0), "");
  // A negative count gives an empty string, the same as zero.
  EXPECT_EQ(TDrelString::Left("abcdef", -3), "");
  EXPECT_EQ(TDrelString::Left("ab", 9), "ab");
  EXPECT_EQ(TDrelString::Right("abcdef", 2), "ef");
  EXPECT_EQ(TDrelString::Right("abcdef", 60), "abcdef");
  EXPECT_EQ(TDrelString::Right("abcdef", 0), "");
}

TEST(DrelString, SplitKeepsEmptyPartsAndHonoursDoubleByteCharacters) {
  struct Case {
    std::string text, delimiter;
    std::vector<std::string> parts;
  };
  // A trailing delimiter gives a final empty part, and empty text gives one empty part.
  const Case cases[] = {
      {"a,b,", ",", {"a", "b", ""}},
      {"", ",", {""}},
      {"abc", ",", {"abc"}},
      {",,", ",", {"", "", ""}},
      {"a--b--c", "--", {"a", "b", "c"}},
      {"表\\表"_sj, "\\", {"表"_sj, "表"_sj}},  // 表 ends in a backslash byte that is not a delimiter
      {"ソ\\x"_sj, "\\", {"ソ"_sj, "x"}},
      {"あ　い　"_sj, "　"_sj, {"あ"_sj, "い"_sj, ""}},
  };
  for (const Case& c : cases) {
    // Split replaces the vector's contents; "stale" must not survive.
    std::vector<std::string> parts{"stale"};
    TDrelString::Split(c.text, c.delimiter, parts);
    EXPECT_EQ(parts, c.parts) << Utf8(c.text);
  }
}

TEST(DrelString, SplitWithEmptyDelimiterLeavesPartsAlone) {
  std::vector<std::string> parts{"kept", "as is"};
  // With no delimiter, Split returns without touching the vector.
  TDrelString::Split("a,b", "", parts);
  EXPECT_EQ(parts, (std::vector<std::string>{"kept", "as is"}));
}
