/*
 * Checks the Shift-JIS helpers: which bytes open a two-byte character, a search that never starts
 * a match on a trail byte, strict and lenient conversion to and from UTF-8, and native paths. Text
 * marked _sj is already Shift-JIS, so trail bytes equal to a backslash or "@" occur in it as they
 * would in game data.
 */
#include <gtest/gtest.h>

#include "engine/ShiftJis.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

TEST(ShiftJis, LeadBytesAreTheTwoRanges) {
  for (int b = 0; b < 256; ++b) {
    const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(b)), expected) << "byte " << b;
  }
}

TEST(ShiftJis, FindNeverStartsOnATrailByte) {
  // "ソ" is 83 5C and "表" is 95 5C: their trail bytes are backslashes.
  struct Case {
    std::string text, needle;
    std::size_t from, expected;
  };
  const std::string so = "ソ"_sj, hyo = "表"_sj;
  // For example, so + "\\" is 83 5C 5C: the 5C at offset 1 belongs to ソ, so the match is the one
  // at 2; so + hyo holds two 5C bytes, both trail bytes, so nothing is found.
  const Case cases[] = {
      {so + "\\", "\\", 0, 2},      {so + hyo, "\\", 0, std::string::npos},
      {"a" + hyo + "@", "@", 0, 3}, {"ab\\cd\\", "\\", 3, 5},
      {so + so, so, 1, 2},          {"", "x", 0, std::string::npos},
  };
  for (const Case& c : cases) EXPECT_EQ(FindSjis(c.text, c.needle, c.from), c.expected) << Utf8(c.text);
}

TEST(ShiftJis, ConvertsBothWaysAndRejectsBrokenInput) {
  EXPECT_EQ(Cp932ToUtf8("【成功】"_sj).value(), "\xE3\x80\x90\xE6\x88\x90\xE5\x8A\x9F\xE3\x80\x91");
  EXPECT_EQ(Utf8ToCp932("\xE3\x82\xBD").value(), "ソ"_sj);
  EXPECT_FALSE(Cp932ToUtf8("\x83").has_value());  // lead byte cut off
  EXPECT_FALSE(Utf8ToCp932("\xC3").has_value());  // broken UTF-8
  EXPECT_EQ(Cp932ToUtf8Lenient("a\xFF"
                               "b"),
            "a?b");
}

TEST(ShiftJis, AConversionCutShortLeavesNothingBehindForTheNext) {
  // Each direction's converter is reused, so half a character must not carry over.
  ASSERT_FALSE(Cp932ToUtf8("ア"_sj + std::string("\x83")).has_value());
  EXPECT_EQ(Cp932ToUtf8("ソ"_sj).value(), "\xE3\x82\xBD");
  // The lenient form turns the lone lead byte into a single "?" where the strict one fails.
  EXPECT_EQ(Cp932ToUtf8Lenient("\x83"), "?");
  EXPECT_EQ(Cp932ToUtf8("a").value(), "a");
  ASSERT_FALSE(Utf8ToCp932("\xE3\x82").has_value());
  EXPECT_FALSE(Utf8ToCp932("\xBD").has_value());
  EXPECT_EQ(Utf8ToCp932("\xE3\x82\xBD").value(), "ソ"_sj);
}

TEST(ShiftJis, NativePathTurnsOnlyRealBackslashesIntoSlashes) {
  EXPECT_EQ(NativePath("dat\\タ2.wav"_sj),
            "dat/\xE3\x82\xBF"
            "2.wav");
  // ソ's trail byte stays part of the character.
  EXPECT_EQ(NativePath("dat\\ソ\\x"_sj), "dat/\xE3\x82\xBD/x");
  EXPECT_EQ(NativePath("save.dat"), "save.dat");
}
