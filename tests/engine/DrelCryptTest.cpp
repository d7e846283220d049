/*
 * Tests TDrelCrypt from a single round up to whole files. A round of KeyStep must be undone both
 * by UnKeyStep and by a literal reference inverse, and a 48-byte block must survive EncodeBlock
 * and DecodeBlock as 64 characters. Lines passed through EncipherLines must come back from
 * DecipherFile. The file tests write the cipher lines with CR LF breaks into a scratch folder and
 * read them back through a fixture that gives DecipherFile a preset table, so each case checks
 * both the lines and the result string. Damaged, truncated, reordered or wrongly keyed files are
 * each tied to the exact error text they produce.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/DrelCrypt.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// Every enciphering and deciphering here uses this pass phrase unless a case passes another; the
// wrong-pass test differs from it only in its last letter.
const std::string kPass = "Quandetris";

// Ends every line with CR LF, the last one included, so an empty list gives an empty text.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The literal round undone: search t as the story's format describes, then rotate the nibbles back.
void ReferenceUnKeyStep(TCipherBlock& block, std::uint8_t c) {
  // Each key character picks two rotation distances, r1 in 1..4 and r2 in 9..12, and an odd
  // multiplier m in 3..33; for c = 200 that is r1 = 4, r2 = 9 and m = 19.
  const int r1 = c / 64 + 1, r2 = (c / 16) % 4 + 9, m = (c % 16) * 2 + 3;
  std::array<std::uint8_t, 48> high, low;
  for (int i = 0; i < 48; ++i) {
    // Removes the position offset i + 1 and folds a negative difference back into 0..255; byte 0
    // at i = 5 gives -6, which becomes 250.
    const int v = ((block[i] - i - 1) % 256 + 256) % 256;
    // The loop looks for the x with x * m = v modulo 256; because m is odd such an x exists and t
    // stays below m. For m = 3 and v = 2, t = 1 gives 258 = 3 * 86, so x = 86.
    int t = 0;
    while ((t * 256 + v) % m != 0) ++t;
    const int x = (t * 256 + v) / m;
    high[i] = static_cast<std::uint8_t>(x / 16);
    low[i] = static_cast<std::uint8_t>(x % 16);
  }
  // Rotating 48 entries right by 48 - r1 places is the same as rotating them left by r1, and
  // likewise for r2 on the low nibbles.
  TDrelCrypt::RotateRight(high, 48 - r1);
  TDrelCrypt::RotateRight(low, 48 - r2);
  for (int i = 0; i < 48; ++i) block[i] = static_cast<std::uint8_t>(high[i] * 16 + low[i]);
}

// Keeps the low byte of each 32-bit draw; the fixed seeds in the tests make every run see the same
// blocks.
TCipherBlock RandomBlock(std::mt19937& random) {
  TCipherBlock block;
  for (auto& b : block) b = static_cast<std::uint8_t>(random());
  return block;
}

}  // namespace

TEST(DrelCrypt, CheckCodeVectors) {
  const std::vector<std::string> abc{"abc"};
  EXPECT_EQ(TDrelCrypt::CheckCodeLine(abc, 1),
            "CheckCode:/114S1OMdawYM3j8jc0Q6aP0F3xcU7jEv01Q28M0t5zI0ehUz22QabN0J4zcgbio");
  EXPECT_EQ(TDrelCrypt::CheckCodeLine(abc, 0),
            "CheckCode:0g8310k61Mw92wIc3gUf414i4Ngl5xso6hEr71Qu7O0x8ycA9ioDa2AGaOMJbyYM");
  // The same text framed by empty lines and counted as 3 lines must give the code of the single
  // line counted as 1, so empty lines leave the check code unchanged.
  const std::vector<std::string> withEmpty{"", "abc", ""};
  EXPECT_EQ(TDrelCrypt::CheckCodeLine(withEmpty, 3), TDrelCrypt::CheckCodeLine(abc, 1));
}

TEST(DrelCrypt, RoundsUndoExactlyAndMatchTheLiteralInverse) {
  std::mt19937 random(7);
  for (int c = 0; c < 256; ++c) {
    const TCipherBlock original = RandomBlock(random);
    TCipherBlock block = original;
    TDrelCrypt::KeyStep(block, static_cast<std::uint8_t>(c));
    // The reference works on its own copy, taken after KeyStep and before UnKeyStep, so both
    // inverses start from the same enciphered block.
    TCipherBlock reference = block;
    TDrelCrypt::UnKeyStep(block, static_cast<std::uint8_t>(c));
    ReferenceUnKeyStep(reference, static_cast<std::uint8_t>(c));
    EXPECT_EQ(block, original) << "key character " << c;
    EXPECT_EQ(reference, original) << "key character " << c;
  }
}

TEST(DrelCrypt, BlockCodecRoundTripsAndRejectsForeignCharacters) {
  std::mt19937 random(11);
  const TCipherBlock block = RandomBlock(random);
  const std::string text = TDrelCrypt::EncodeBlock(block);
  // 48 bytes of 8 bits are 384 bits, which fill exactly 64 characters of 6 bits each.
  ASSERT_EQ(text.size(), 64u);
  TCipherBlock decoded{};
  std::string result;
  ASSERT_TRUE(TDrelCrypt::DecodeBlock(text, decoded, result));
  EXPECT_EQ(decoded, block);

  std::string bad = text;
  // '-' is a character DecodeBlock rejects, and the error text names the offending character.
  bad[17] = '-';
  EXPECT_FALSE(TDrelCrypt::DecodeBlock(bad, decoded, result));
  EXPECT_SJIS_EQ("【エラー】不正な文字：-"_sj, result);
}

class DrelCryptFileTest : public ScratchFolderTest {
 protected:
  void WriteCipher(const std::vector<std::string>& fileLines) { WriteFileBytes("s.c.txt", JoinCrLf(fileLines)); }

  // Deciphers "s.c.txt" and returns the plain lines; result_ holds the outcome.
  std::vector<std::string> Decipher(const std::string& pass = kPass, std::size_t capacity = 10000) {
    // The table is reset to the capacity with empty entries and count_ to 0, so nothing from an
    // earlier call can reach the returned lines.
    table_.assign(capacity, "");
    count_ = 0;
    TDrelCrypt::DecipherFile("s.c.txt", pass, table_, count_, result_);
    // Only the first count_ entries are lines that DecipherFile filled.
    return {table_.begin(), table_.begin() + count_};
  }

  std::vector<std::string> table_;
  int count_ = 0;
  std::string result_;
};

TEST_F(DrelCryptFileTest, EncipheredTextDeciphersToTheSameLines) {
  // Each line shape followed by CR LF and the 76-byte check line gives the last block's size.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    // Zero skips the length check. Otherwise the last line has 64 characters for a full last block
    // of 48 bytes, and 65 when a length character follows a shorter block. For 18 bytes, 18 + 2 +
    // 76 = 96 makes two full blocks and so 64; one byte more gives 97, a last block of 1 byte and
    // 65.
    std::size_t lastLineLength;
  };
  const Case cases[] = {
      {"last block of 48 bytes", {std::string(18, 'x')}, 64},
      {"last block of 1 byte", {std::string(19, 'y')}, 65},
      {"empty lines kept", {"", "表示"_sj, "", "ソ\\"_sj}, 65},
      {"no lines at all", {}, 65},
      {"many blocks", std::vector<std::string>(200, "仕方ないから歩き出す。内側に目を向ける。"_sj), 0},
  };
  for (const Case& c : cases) {
    const auto file = TDrelCrypt::EncipherLines(c.lines, kPass);
    // Every enciphered file begins with the header line "Cryptia", and DecipherFile compares it
    // case by case, as the damaged-file cases show.
    ASSERT_EQ(file.front(), "Cryptia");
    if (c.lastLineLength != 0) {
      EXPECT_EQ(file.back().size(), c.lastLineLength) << c.what;
    }
    WriteCipher(file);
    EXPECT_EQ(Decipher(), c.lines) << c.what;
    EXPECT_SJIS_EQ(kSuccess, result_) << c.what;
  }
  // With 19 bytes the last block holds a single byte, and its length character is '0'.
  const auto one = TDrelCrypt::EncipherLines(std::vector<std::string>{std::string(19, 'y')}, kPass);
  EXPECT_EQ(one.back().back(), '0');  // one byte long
}

TEST_F(DrelCryptFileTest, DamagedFilesGiveTheirResults) {
  const std::vector<std::string> plain{"一行目"_sj, "二行目"_sj, "三行目の少し長い文章がここに続きます。"_sj};
  const auto good = TDrelCrypt::EncipherLines(plain, kPass);
  ASSERT_GE(good.size(), 4u);
  auto with = [&](std::size_t line, const std::string& text) {
    auto copy = good;
    copy[line] = text;
    return copy;
  };
  std::string changedChar = good[1];
  // Puts in another valid character, so decoding succeeds and only the data check can notice the
  // change.
  changedChar[5] = changedChar[5] == 'a' ? 'b' : 'a';
  std::string tooLong = good.back().substr(0, 64) + "M";  // a block of 49 bytes
  // '!' stands where the length character goes and is rejected like any foreign character.
  std::string badLength = good.back().substr(0, 64) + "!";

  struct Case {
    const char* what;
    std::vector<std::string> file;
    std::string result;
  };
  // A lone header and a last block claimed longer than 48 bytes both give the generic failure.
  // Content that decodes but is in the wrong order or has a changed character gives bad data.
  const Case cases[] = {
      {"header in lower case", with(0, "cryptia"), "【エラー】不正なヘッダ"_sj},
      {"header alone", {"Cryptia"}, "【エラー】復号化失敗"_sj},
      {"short cipher line", with(2, good[2].substr(0, 63)), "【エラー】不正な行："_sj + good[2].substr(0, 63)},
      {"foreign character", with(2, "-" + good[2].substr(1)), "【エラー】不正な文字：-"_sj},
      {"foreign length character", with(good.size() - 1, badLength), "【エラー】不正な文字：!"_sj},
      {"one changed character", with(1, changedChar), "【エラー】不正なデータ"_sj},
      {"block longer than 48 bytes", with(good.size() - 1, tooLong), "【エラー】復号化失敗"_sj},
      {"lines swapped",
       [&] {
         auto f = good;
         std::swap(f[1], f[2]);
         return f;
       }(),
       "【エラー】不正なデータ"_sj},
  };
  for (const Case& c : cases) {
    WriteCipher(c.file);
    // The returned lines are ignored; only result_ matters for these cases.
    Decipher();
    EXPECT_SJIS_EQ(c.result, result_) << c.what;
  }
}

TEST_F(DrelCryptFileTest, WrongPassPhraseSurfacesAtTheCheckLine) {
  // The two pass phrases differ in one letter, yet the failure reported is bad data rather than a
  // decoding error.
  WriteCipher(TDrelCrypt::EncipherLines(std::vector<std::string>{"abc", "def"}, kPass));
  Decipher("Quandetrix");
  EXPECT_SJIS_EQ("【エラー】不正なデータ"_sj, result_);
}

TEST_F(DrelCryptFileTest, MissingFileGivesTheReadersResult) {
  // Nothing was written in the fresh scratch folder, so the reader's missing-file message comes
  // back unchanged.
  Decipher();
  EXPECT_SJIS_EQ("【エラー】存在しないファイル：s.c.txt"_sj, result_);
}

TEST_F(DrelCryptFileTest, MoreLinesThanTheTableHoldsFails) {
  // Five plain lines cannot fit a table of three entries, and this ends in the generic failure.
  WriteCipher(TDrelCrypt::EncipherLines(std::vector<std::string>(5, "line"), kPass));
  Decipher(kPass, 3);
  EXPECT_SJIS_EQ("【エラー】復号化失敗"_sj, result_);
}

TEST_F(DrelCryptFileTest, JapanesePassPhraseWorks) {
  // The pass phrase is taken as its Shift JIS bytes, so a multi-byte phrase must round-trip just
  // like an ASCII one.
  const std::string pass = "合言葉"_sj;
  WriteCipher(TDrelCrypt::EncipherLines(std::vector<std::string>{"扉"_sj}, pass));
  EXPECT_EQ(Decipher(pass), std::vector<std::string>{"扉"_sj});
  EXPECT_SJIS_EQ(kSuccess, result_);
}
