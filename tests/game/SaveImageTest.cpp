/*
 * Checks that CheckSaveBytes judges a byte image the way TDrelSaveLoad::LoadBlock judges a
 * save.dat with the same bytes: valid, with extra bytes at the end, too short, damaged, or
 * foreign. The second test shows that the file is a raw memory image of TGameState, which
 * StateFromSaveBytes reads back byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/SaveImage.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

namespace {

class SaveImageTest : public ScratchFolderTest {};

TEST_F(SaveImageTest, JudgesFilesAsTheLoaderDoes) {
  const std::vector<std::uint8_t> valid = SaveFileOf(ASavedGame());
  std::vector<std::uint8_t> damaged = valid;
  // Flipping one bit keeps the length but must fail the check.
  damaged[4244] ^= 0x01;  // one bit of Step
  // The right length, but the bytes are not a save.
  std::vector<std::uint8_t> foreign(kSaveFileSize, 'x');
  std::vector<std::uint8_t> longer = valid;
  // Longer by 34 bytes, so a save is 4300 - 34 = 4266 bytes, which matches the 4265 reported for a
  // file one byte short.
  longer.resize(4300, 0xEE);
  std::vector<std::uint8_t> shorter = valid;
  shorter.pop_back();
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    bool Loads;
    std::string Result;
    const char* Reason;
  } cases[] = {
      {"valid", valid, true, kSuccess, "holds"},
      {"longer", longer, true, kSuccess, "34 bytes after it are ignored"},
      {"one byte short", shorter, false, kErrorTag + "ロード失敗"_sj, "too short: 4265 bytes"},
      {"empty", {}, false, kErrorTag + "ロード失敗"_sj, "too short: 0 bytes"},
      {"damaged", damaged, false, kErrorTag + "不正なデータ"_sj, "does not match"},
      {"foreign", foreign, false, kErrorTag + "不正なデータ"_sj, "not a save file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const TSaveVerdict verdict = CheckSaveBytes(c.Bytes);
    EXPECT_EQ(c.Loads, verdict.Loads);
    EXPECT_SJIS_EQ(c.Result, verdict.Result);
    // The reason is matched as a substring, so it may also carry the counts.
    EXPECT_NE(std::string::npos, verdict.Reason.find(c.Reason)) << verdict.Reason;

    // The game's own loader gives the same answer for the same file.
    WriteFileBytes("save.dat", std::string(c.Bytes.begin(), c.Bytes.end()));
    TGameState loaded{};
    std::string result;
    TDrelSaveLoad::LoadBlock(&loaded, kGameStateSize, result);
    EXPECT_SJIS_EQ(c.Result, result);
  }
}

TEST_F(SaveImageTest, TheFileIsTheStatesMemoryImage) {
  const TGameState saved = ASavedGame();
  std::string result;
  TDrelSaveLoad::SaveBlock(&saved, kGameStateSize, result);
  ASSERT_EQ(kSuccess, result);
  const std::string file = ReadFileBytes("save.dat");
  // The file has exactly kSaveFileSize bytes, with nothing before or after the state block.
  ASSERT_EQ(kSaveFileSize, file.size());
  const std::vector<std::uint8_t> bytes(file.begin(), file.end());
  EXPECT_TRUE(CheckSaveBytes(bytes).Loads);
  const TGameState read = StateFromSaveBytes(bytes);
  EXPECT_EQ(0, std::memcmp(&saved, &read, sizeof read));
  // Spot checks of the layout: Step at 4244, the current card's caption at 3996 + 4.
  EXPECT_EQ(50, bytes[4244]);
  // The byte at 3996 + 4 gives the caption's length, and its text starts at the next byte.
  EXPECT_EQ(Utf8("[扉]"_sj), Utf8(file.substr(3996 + 5, static_cast<unsigned char>(file[3996 + 4]))));
}

}  // namespace
