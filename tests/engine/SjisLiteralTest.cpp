// "..."_sj literals against the run-time conversion: the compile-time table must give the bytes
// iconv gives, character for character, and the literal must work wherever a plain one did.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ShiftJis.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

std::string_view Chars(std::u8string_view utf8) { return {reinterpret_cast<const char*>(utf8.data()), utf8.size()}; }

std::string Utf8Of(char32_t codePoint) {
  std::string out;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return out;
}

std::string Hex(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    const unsigned b = static_cast<unsigned char>(c);
    out += "0123456789ABCDEF"[b >> 4];
    out += "0123456789ABCDEF"[b & 0xF];
    out += ' ';
  }
  return out;
}

TEST(SjisLiteral, EveryCharacterHasTheFormIconvGivesIt) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates have no UTF-8 form
    const std::optional<std::string> expected = Utf8ToCp932(Utf8Of(c));
    const int code = sjis::Cp932Code(c);
    std::string actual;
    if (code >= 0x100) actual += static_cast<char>(code >> 8);
    if (code >= 0) actual += static_cast<char>(code & 0xFF);
    // iconv drops the tag characters (U+E0000 to U+E007F) without a trace; a literal refuses them.
    const bool iconvHasIt = expected.has_value() && !expected->empty();
    ASSERT_EQ(iconvHasIt, code >= 0) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    if (iconvHasIt) {
      ASSERT_EQ(Hex(*expected), Hex(actual)) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
  }
}

TEST(SjisLiteral, TrickyTextsMatchTheRunTimeConversion) {
  struct Case {
    std::string_view literal;
    std::u8string_view utf8;
  };
  const Case cases[] = {
      {"ソ表能"_sj, u8"ソ表能"},                      // trail byte 0x5C, a backslash in ASCII
      {"ァ　"_sj, u8"ァ　"},                          // trail byte 0x40, "@"
      {"ｱｲｳﾞｪ｡ﾟ"_sj, u8"ｱｲｳﾞｪ｡ﾟ"},                    // half-width katakana: one byte each
      {"ＡＢＣ１２３！Ｈ"_sj, u8"ＡＢＣ１２３！Ｈ"},  // full-width forms
      {"～〜"_sj, u8"～〜"},                          // U+FF5E and U+301C both become 81 60
      {"￢¬－−∥‖"_sj, u8"￢¬－−∥‖"},                  // look-alikes iconv maps to one code
      {"¥‾"_sj, u8"¥‾"},                              // become ASCII "\" and "~"
      {"①Ⅰ㈱㍉"_sj, u8"①Ⅰ㈱㍉"},                      // NEC special characters
      {"ⅰ髙﨑∵"_sj, u8"ⅰ髙﨑∵"},                      // IBM extensions; iconv gives "∵" its row-2 code
      {"\uE000"_sj, u8"\uE000"},                      // the user-defined area
      {"HP：8/12 攻3\t[鵺v2]"_sj, u8"HP：8/12 攻3\t[鵺v2]"},
      {"dat\\タ2.wav"_sj, u8"dat\\タ2.wav"},
      {"一行目\n二行目"_sj, u8"一行目\n二行目"},
      {R"(ア\n)"_sj, u8R"(ア\n)"},
      // Adjacent pieces are one literal and take the one suffix.
      {"ア"
       "b"
       "イ"_sj,
       u8"アbイ"},
      {"abc"_sj, u8"abc"},
      {""_sj, u8""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> expected = Utf8ToCp932(Chars(c.utf8));
    ASSERT_TRUE(expected.has_value()) << Chars(c.utf8);
    EXPECT_EQ(Hex(*expected), Hex(c.literal)) << Chars(c.utf8);
  }
}

TEST(SjisLiteral, TextIconvRefusesStopsTheConversionWhereItStarts) {
  using TFault = sjis::TConversion::TFault;
  struct Case {
    std::string_view text;
    TFault fault;
    std::size_t at;
    char32_t codePoint;
  };
  const Case cases[] = {
      {Chars(u8"価格€"), TFault::NotInCp932, 6, 0x20AC},
      {Chars(u8"µs"), TFault::NotInCp932, 0, 0xB5},
      {Chars(u8"顔😀"), TFault::NotInCp932, 3, 0x1F600},
      {"\xE3\x82\xA2\x83", TFault::NotUtf8, 3, 0},  // a raw Shift-JIS lead byte
      {"a\xBD", TFault::NotUtf8, 1, 0},             // a stray continuation byte
      {"\xE3\x82", TFault::NotUtf8, 0, 0},          // cut off
      {"\xE3\x82\x41", TFault::NotUtf8, 0, 0},      // a continuation byte missing
      {"\xC0\x80", TFault::NotUtf8, 0, 0},          // overlong
      {"\xED\xA0\x80", TFault::NotUtf8, 0, 0},      // a surrogate
      {"\xF4\x90\x80\x80", TFault::NotUtf8, 0, 0},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    const sjis::TConversion conversion = sjis::ToShiftJis(c.text.data(), c.text.size(), nullptr);
    EXPECT_FALSE(Utf8ToCp932(c.text).has_value()) << Hex(c.text);
    EXPECT_EQ(conversion.Fault, c.fault) << Hex(c.text);
    EXPECT_EQ(conversion.At, c.at) << Hex(c.text);
    EXPECT_EQ(conversion.CodePoint, c.codePoint) << Hex(c.text);
  }
}

// Where plain literals were used: constant expressions, sizes, pointers, strings.
constexpr std::string_view kAttack = "攻撃力"_sj;
static_assert(kAttack.size() == 6);
static_assert(sizeof("攻撃力"_sj) == 7 && sizeof("ｱ"_sj) == 2 && sizeof(""_sj) == 1);
static_assert(std::is_same_v<decltype("ソ"_sj), const char (&)[3]>);
static_assert("ソ"_sj[0] == '\x83' && "ソ"_sj[1] == '\\' && "ソ"_sj[2] == '\0');
static_assert(sizeof("ア\0イ"_sj) == 6 && "ア\0イ"_sj[2] == '\0');  // an embedded NUL stays
constexpr const char* kSword = "剣"_sj;
// A table built at run time: the compiler tries it as a constant first, and Clang 14 crashed on
// the way when the literal operator took its text as a class-type template argument.
const std::vector<std::string_view> kRow = {"Ｈ2"_sj, "攻"_sj};

const char* ShieldFromElsewhere() { return "盾"_sj; }

// Inside a function template: Clang 14 left a consteval literal operator unevaluated there.
template <typename Text>
std::string Bracketed(const Text& text) {
  return "【"_sj + std::string(text) + "】"_sj;
}

TEST(SjisLiteral, ItWorksWherePlainLiteralsDid) {
  const std::string sword = kSword;
  EXPECT_EQ(Hex(sword), "8C 95 ");
  EXPECT_SJIS_EQ("剣盾"_sj, sword + "盾"_sj);
  EXPECT_SJIS_EQ("盾剣"_sj, "盾"_sj + sword);
  EXPECT_TRUE(sword == "剣"_sj);
  EXPECT_TRUE(kAttack == "攻撃力"_sj);
  EXPECT_EQ(kRow, (std::vector<std::string_view>{"Ｈ2"_sj, "攻"_sj}));
  EXPECT_SJIS_EQ("【剣】"_sj, Bracketed(sword));
  const char* picked = sword.empty() ? "a"_sj : "ソ表"_sj;  // arrays of two sizes meet as pointers
  EXPECT_STREQ(picked, "ソ表"_sj);
  // One static array for each distinct literal: the pointer outlives the function that took it.
  EXPECT_EQ(ShieldFromElsewhere(), static_cast<const char*>("盾"_sj));
  EXPECT_STREQ(ShieldFromElsewhere(), "盾"_sj);
}

}  // namespace
