#include <gtest/gtest.h>

#include <string>

#include "platform/SjisText.h"

namespace {

struct DecodeCase {
  std::string bytes;
  char32_t code;
  std::size_t length;
};

class SjisDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(SjisDecode, GivesTheCharacterAndItsLength) {
  SjisChar ch = DecodeSjisChar(GetParam().bytes, 0);
  EXPECT_EQ(static_cast<std::uint32_t>(ch.Code), static_cast<std::uint32_t>(GetParam().code));
  EXPECT_EQ(ch.Bytes, GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    CodePage932, SjisDecode,
    ::testing::Values(DecodeCase{"A", U'A', 1}, DecodeCase{"\x5C", U'\\', 1},  // code page 932 keeps backslash
                      DecodeCase{"\xB1", U'\uFF71', 1},                        // half-width katakana a
                      DecodeCase{"\x82\xA0", U'\u3042', 2},                    // hiragana a
                      DecodeCase{"\x83\x5C", U'\u30BD', 2},                    // katakana so: trail byte "\"
                      DecodeCase{"\x81\x60", U'\uFF5E', 2},                    // wave dash as code page 932 has it
                      DecodeCase{"\x87\x40", U'\u2460', 2},                    // NEC circled one
                      DecodeCase{"\x82", U'?', 1},                             // lead byte cut off at the end
                      DecodeCase{"\x80", U'?', 1}, DecodeCase{"\xFF", U'?', 1},
                      DecodeCase{"\x81\x20", U'\u30FB', 2}));  // a pair code page 932 does not define

TEST(SjisText, WalksMixedText) {
  std::string text = "A\x82\xA0\xB1";
  EXPECT_EQ(DecodeSjisChar(text, 1).Bytes, 2u);
  EXPECT_EQ(static_cast<std::uint32_t>(DecodeSjisChar(text, 3).Code), 0xFF71u);
}

}  // namespace
