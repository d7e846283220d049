/*
 * Pins the byte layout that a save file relies on. A ShortString<N> is a length byte followed by N
 * bytes of storage. Assigning longer text keeps the first N bytes, even when the cut splits a
 * two-byte character, and zeroes the rest of the storage. Reading clamps a length byte larger than
 * N to N. The record test fills a TCard with distinct values, copies its bytes and reads each
 * field back at a fixed offset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "cards/CardRecord.h"
#include "cards/ShortString.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

TEST(ShortStringTest, StoresLengthByteThenText) {
  ShortString<8> text{};
  text.assign("侍"_sj);
  EXPECT_EQ(2, text.Length);
  EXPECT_SJIS_EQ("侍"_sj, text.view());
  EXPECT_TRUE(text == "侍"_sj);
  EXPECT_FALSE(text.empty());
}

TEST(ShortStringTest, KeepsTheFirstBytesOfALongerText) {
  ShortString<8> text{};
  // 数学者です。 is six two-byte characters, so only the first 8 bytes survive: the first four
  // characters.
  text.assign("数学者です。"_sj);  // 12 bytes
  EXPECT_EQ(8, text.Length);
  EXPECT_SJIS_EQ("数学者で"_sj, text.view());
  // A cut may fall inside a character: the first byte of ア stays alone.
  ShortString<2> name{};
  name.assign("Ｈ2"_sj);
  EXPECT_EQ(std::string("Ｈ"_sj), std::string(name.view()));
  ShortString<3> odd{};
  odd.assign("アイ"_sj);
  EXPECT_EQ(std::string("アイ"_sj).substr(0, 3), std::string(odd.view()));
}

TEST(ShortStringTest, ShorterTextClearsTheOldTail) {
  ShortString<8> text{};
  text.assign("格闘家"_sj);
  text.assign("侍"_sj);
  EXPECT_SJIS_EQ("侍"_sj, text.view());
  // The six bytes of 格闘家 are overwritten by the two of 侍, and bytes 2 to 7 must go back to zero
  // rather than keep the old text.
  for (std::size_t i = 2; i < 8; ++i) EXPECT_EQ(0, text.Storage[i]) << i;
  text.assign("");
  EXPECT_TRUE(text.empty());
}

TEST(ShortStringTest, LengthByteBeyondTheStorageReadsAsTheWholeStorage) {
  ShortString<2> text{};
  text.assign("剣"_sj);
  text.Length = 200;  // only a foreign file holds such a byte
  // view() clamps the length to the storage size of 2, so a corrupt length byte cannot make it
  // read past the field.
  EXPECT_EQ(2u, text.view().size());
}

// The memory image is the save file: fields land at their offsets, integers little-endian.
TEST(CardRecordTest, FieldsLandAtTheirSaveFileOffsets) {
  TCard card{};
  card.Exists = 1;
  card.Name.assign("剣"_sj);
  card.Caption.assign("[剣v3]"_sj);
  card.Level = 0x01020304;
  card.Price = -2;
  card.Kind.assign("使うと"_sj);
  card.Text.assign("abc");
  card.Bonus.Job.assign("侍"_sj);
  card.Bonus.ExtraAttacks = 7;
  card.Foe.Name.assign("[犬]"_sj);
  card.Foe.HP = 5;
  card.Foe.Boost.Speed = 9;
  card.Foe.Destroy = 1;
  card.Foe.Magic = 1;
  card.Rect = {1, 2, 66, 0x7FFFFFFF};

  unsigned char bytes[sizeof card];
  std::memcpy(bytes, &card, sizeof card);
  // Assembles the bytes low byte first, whatever the host's byte order. Level 0x01020304 must sit
  // as 04 03 02 01 at offsets 16 to 19.
  auto int32At = [&](std::size_t offset) {
    return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
  };
  // A ShortString as stored: the length at the offset, then that many bytes of text.
  auto textAt = [&](std::size_t offset) {
    return std::string(reinterpret_cast<char*>(bytes + offset + 1), bytes[offset]);
  };

  EXPECT_EQ(1, bytes[0]);
  EXPECT_SJIS_EQ("剣"_sj, textAt(1));
  EXPECT_SJIS_EQ("[剣v3]"_sj, textAt(4));
  EXPECT_EQ(0x04, bytes[16]);
  EXPECT_EQ(0x01, bytes[19]);
  EXPECT_EQ(-2, int32At(20));
  EXPECT_SJIS_EQ("使うと"_sj, textAt(24));
  EXPECT_EQ("abc", textAt(33));
  // Bonus starts at 100 with Job as its first field, and its ExtraAttacks lies 32 bytes in.
  EXPECT_SJIS_EQ("侍"_sj, textAt(100));
  EXPECT_EQ(7, int32At(100 + 32));
  // Foe starts at 136 with its name. HP is 12 bytes in, the boosted speed is at 136 + 52 + 24, and
  // Destroy and Magic are single bytes at 136 + 88 and 136 + 89.
  EXPECT_SJIS_EQ("[犬]"_sj, textAt(136));
  EXPECT_EQ(5, int32At(136 + 12));
  EXPECT_EQ(9, int32At(136 + 52 + 24));
  EXPECT_EQ(1, bytes[136 + 88]);
  EXPECT_EQ(1, bytes[136 + 89]);
  // Rect occupies 228 to 243 as four 32-bit values; 0x7FFFFFFF checks that the top byte comes back
  // whole.
  EXPECT_EQ(1, int32At(228));
  EXPECT_EQ(2, int32At(232));
  EXPECT_EQ(66, int32At(236));
  EXPECT_EQ(0x7FFFFFFF, int32At(240));
}

}  // namespace
