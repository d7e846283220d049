/*
 * Tests TDrelSaveLoad, which writes a block of game data to save.dat followed by ten check bytes
 * from SaveCheck. It loads the block back only when those bytes match. SaveCheck starts its ten
 * bytes at 0 through 9 and steps each of them with every data byte. Saving goes through a file
 * named save.dat.new, and the tests cover what stays on disk when that file or save.dat itself
 * cannot be written. Loading must leave the caller's buffer untouched on every failure and fill it
 * on success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <vector>

#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// Size of the game's data block in bytes; the saved file adds the ten check bytes, for 4266 in
// all.
constexpr int kGameBlock = 4256;

// Byte i is seed + 7 * i modulo 256, so two blocks with different seeds differ in every byte.
std::vector<std::uint8_t> Block(int n, std::uint8_t seed) {
  std::vector<std::uint8_t> data(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(seed + i * 7);
  return data;
}

}  // namespace

TEST(SaveCheck, KnownValues) {
  const std::uint8_t abc[] = {'a', 'b', 'c'};
  // Worked for the first check byte, which starts at 0: 'a' (97) gives 0 * 15 + 2 = 2, 'b' (98)
  // gives 2 * 15 + 3 = 33, and 'c' (99) gives 33 * 15 + 4 = 499, which wraps to 243.
  EXPECT_EQ(TDrelSaveLoad::SaveCheck(abc), (TSaveCheck{243, 34, 81, 128, 175, 222, 13, 60, 107, 154}));
  // With no data, each check byte keeps its starting value.
  EXPECT_EQ(TDrelSaveLoad::SaveCheck({}), (TSaveCheck{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(SaveCheck, EveryByteStepsEveryCheckByteAndWrapsAt256) {
  // c := c * (2 * (b div 16) + 3) + (b mod 16) + 1, modulo 256, from c = 0..9; then a second byte.
  auto step = [](unsigned c, unsigned b) { return (c * (2 * (b / 16) + 3) + b % 16 + 1) % 256; };
  for (unsigned b = 0; b < 256; ++b) {
    const std::uint8_t first[] = {static_cast<std::uint8_t>(b)};
    // The second byte 255 - b differs from b for every b, so each pair runs two different steps
    // one after the other.
    const std::uint8_t twice[] = {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(255 - b)};
    TSaveCheck once{};
    TSaveCheck two{};
    for (unsigned j = 0; j < 10; ++j) {
      once[j] = static_cast<std::uint8_t>(step(j, b));
      two[j] = static_cast<std::uint8_t>(step(step(j, b), 255 - b));
    }
    EXPECT_EQ(TDrelSaveLoad::SaveCheck(first), once) << "byte " << b;
    EXPECT_EQ(TDrelSaveLoad::SaveCheck(twice), two) << "bytes " << b << ", " << 255 - b;
  }
}

class DrelSaveLoadTest : public ScratchFolderTest {
 protected:
  std::string result_;
};

TEST_F(DrelSaveLoadTest, SavedBlockLoadsBackWithItsCheckValue) {
  const auto saved = Block(kGameBlock, 1);
  TDrelSaveLoad::SaveBlock(saved.data(), kGameBlock, result_);
  EXPECT_SJIS_EQ(kSuccess, result_);
  const std::string file = ReadFileBytes("save.dat");
  ASSERT_EQ(file.size(), 4266u);
  const TSaveCheck check = TDrelSaveLoad::SaveCheck(saved);
  // The ten check bytes follow the data directly, with nothing between them.
  EXPECT_EQ(file.substr(kGameBlock), std::string(check.begin(), check.end()));
  // No save.dat.new is left behind after a successful save.
  EXPECT_FALSE(std::filesystem::exists("save.dat.new"));

  auto loaded = Block(kGameBlock, 99);
  TDrelSaveLoad::LoadBlock(loaded.data(), kGameBlock, result_);
  EXPECT_SJIS_EQ(kSuccess, result_);
  EXPECT_EQ(loaded, saved);
}

TEST_F(DrelSaveLoadTest, BadFilesAreRefusedAndLeaveTheCallersDataAlone) {
  const auto saved = Block(kGameBlock, 1);
  TDrelSaveLoad::SaveBlock(saved.data(), kGameBlock, result_);
  const std::string good = ReadFileBytes("save.dat");
  std::string flipped = good;
  flipped[1234] = static_cast<char>(flipped[1234] ^ 0x40);
  std::string badCheck = good;
  // Byte 4265 is the last of the ten check bytes.
  badCheck[4265] = static_cast<char>(badCheck[4265] + 1);

  struct Case {
    const char* what;
    std::string bytes;
    std::string result;
  };
  // A file longer than needed still loads; the bytes after the check value are ignored.
  const Case cases[] = {
      {"one data byte changed", flipped, "【エラー】不正なデータ"_sj},
      {"check value changed", badCheck, "【エラー】不正なデータ"_sj},
      {"one byte short", good.substr(0, 4265), "【エラー】ロード失敗"_sj},
      {"empty", "", "【エラー】ロード失敗"_sj},
      {"longer than needed", good + std::string(34, 'x'), "【成功】"_sj},
  };
  for (const Case& c : cases) {
    WriteFileBytes("save.dat", c.bytes);
    auto data = Block(kGameBlock, 50);
    TDrelSaveLoad::LoadBlock(data.data(), kGameBlock, result_);
    EXPECT_SJIS_EQ(c.result, result_) << c.what;
    // A failed load must leave the seed-50 contents exactly as they were.
    EXPECT_EQ(data, Succeeded(result_) ? saved : Block(kGameBlock, 50)) << c.what;
  }
}

TEST_F(DrelSaveLoadTest, EveryChangedByteIsNoticed) {
  const auto saved = Block(kGameBlock, 3);
  TDrelSaveLoad::SaveBlock(saved.data(), kGameBlock, result_);
  const std::string good = ReadFileBytes("save.dat");
  // Every 97th data byte from 0 upward, 44 positions in all, is raised by one, each in its own
  // copy of the file.
  for (std::size_t at = 0; at < kGameBlock; at += 97) {
    std::string bad = good;
    bad[at] = static_cast<char>(bad[at] + 1);
    WriteFileBytes("save.dat", bad);
    auto data = saved;
    TDrelSaveLoad::LoadBlock(data.data(), kGameBlock, result_);
    EXPECT_SJIS_EQ("【エラー】不正なデータ"_sj, result_) << "byte " << at;
  }
}

TEST_F(DrelSaveLoadTest, MissingFileIsReported) {
  auto data = Block(kGameBlock, 0);
  TDrelSaveLoad::LoadBlock(data.data(), kGameBlock, result_);
  EXPECT_SJIS_EQ("【エラー】セーブファイルなし：save.dat"_sj, result_);
}

TEST_F(DrelSaveLoadTest, FailedSaveKeepsThePreviousSave) {
  const auto first = Block(kGameBlock, 1);
  TDrelSaveLoad::SaveBlock(first.data(), kGameBlock, result_);
  const std::string before = ReadFileBytes("save.dat");

  // Something in the way of the new file makes the write fail.
  std::filesystem::create_directory("save.dat.new");
  const auto second = Block(kGameBlock, 2);
  TDrelSaveLoad::SaveBlock(second.data(), kGameBlock, result_);
  EXPECT_SJIS_EQ("【エラー】セーブ失敗"_sj, result_);
  // The earlier save.dat stays the same byte for byte when the new file cannot be written.
  EXPECT_EQ(ReadFileBytes("save.dat"), before);
  EXPECT_TRUE(std::filesystem::is_directory("save.dat.new")) << "what stood in the way is not ours to remove";
}

TEST_F(DrelSaveLoadTest, SaveThatCannotReplaceTheFileFails) {
  // A folder named save.dat cannot be replaced by a file, so the save fails.
  std::filesystem::create_directory("save.dat");
  const auto data = Block(kGameBlock, 1);
  TDrelSaveLoad::SaveBlock(data.data(), kGameBlock, result_);
  EXPECT_SJIS_EQ("【エラー】セーブ失敗"_sj, result_);
  // Even in that case no save.dat.new is left behind.
  EXPECT_FALSE(std::filesystem::exists("save.dat.new"));
}

TEST(DrelSaveLoadDeathTest, BlockLongerThanTheFileAllowsIsAProgrammingError) {
  std::vector<std::uint8_t> data(40000);
  std::string result;
  // The size check is an assertion, so an oversized block stops the process instead of returning a
  // result.
  EXPECT_DEATH(TDrelSaveLoad::SaveBlock(data.data(), 32769, result), "Assertion failure \\(DrelSaveLoad");
}
