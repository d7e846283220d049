// Runs nevira-save on files a player might hand it: a real save, and short, long, damaged and
// foreign files. The tool speaks UTF-8; the expected texts here are game text, so they go through Utf8().
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/Hand.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "game/GameState.h"
#include "game/SaveImage.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

namespace {

// Exit status of the tool, or -1 when it did not end through a normal exit (for example when
// killed by a signal), with the captured standard output and standard error as raw bytes.
struct TRun {
  int Status;
  std::string Out;
  std::string Err;
};

class NeviraSaveTest : public ScratchFolderTest {
 protected:
  // Builds a small game: eight level-1 copies of one card in the hand, the player at step 3 and
  // one card in road slot 0. It then keeps the bytes the game itself saved as valid_. HP is set
  // after RecalcPlayerBase, so the dump tests can expect HP 8. The ASSERT ends the test at once if
  // saving fails.
  void SetUp() override {
    ScratchFolderTest::SetUp();
    GameState = TGameState{};
    GameState.Player.Name.assign("あなた"_sj);
    for (int i = 0; i < 8; ++i) AddToHand(GameState.Hand, BuildCard("Ｈ"_sj, 1, GameState.RoadEnd));
    RecalcPlayerBase();
    GameState.Player.HP = 8;
    StandAt(3);
    GameState.Road[0] = BuildCard("犬"_sj, 1, GameState.RoadEnd);
    std::string result;
    TDrelSaveLoad::SaveBlock(&GameState, kGameStateSize, result);
    ASSERT_EQ(kSuccess, result);
    // SaveBlock is expected to have written save.dat into the scratch folder, since it is read
    // straight back from there.
    valid_ = ReadFileBytes("save.dat");
  }

  // The tool's path is single-quoted so the shell keeps it whole even with spaces. std::system
  // returns a wait status, which WIFEXITED/WEXITSTATUS turn into the exit code. Each call
  // overwrites out.txt and err.txt.
  static TRun Run(const std::string& arguments) {
    const std::string command = std::string("'") + NEVIRA_SAVE_TOOL + "' " + arguments + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes("out.txt"), ReadFileBytes("err.txt")};
  }

  // The untouched save. Every test writes it, or a damaged copy of it, to its own file before
  // running the tool.
  std::string valid_;
};

// The expected phrase may appear on either stream, so stdout and stderr are searched together.
TEST_F(NeviraSaveTest, CheckSaysWhetherTheGameWouldLoadTheFile) {
  std::string damaged = valid_;
  // Flipping one bit inside the game state leaves the length right, so only the check value can
  // catch it.
  damaged[100] ^= 0x40;
  // Extra trailing bytes are still accepted (status 0), but the tool reports how many it skipped.
  std::string longer = valid_ + std::string(50, '\0');
  const struct {
    const char* File;
    std::string Bytes;
    int Status;
    const char* Says;
  } cases[] = {
      {"valid.dat", valid_, 0, "would load"},
      {"long.dat", longer, 0, "50 bytes after it are ignored"},
      {"short.dat", valid_.substr(0, 4265), 1, "too short: 4265 bytes"},
      {"short.dat", "", 1, "【エラー】ロード失敗"_sj},
      {"damaged.dat", damaged, 1, "【エラー】不正なデータ"_sj},
      {"foreign.dat", std::string(5000, 'P'), 1, "check value does not match"},
  };
  for (const auto& c : cases) {
    // Two cases share the name short.dat, so when one of them fails, the expected phrase is what
    // tells them apart.
    SCOPED_TRACE(c.File);
    WriteFileBytes(c.File, c.Bytes);
    const TRun run = Run(std::string("check ") + c.File);
    EXPECT_EQ(c.Status, run.Status);
    EXPECT_NE(std::string::npos, (run.Out + run.Err).find(Utf8(c.Says))) << run.Out << run.Err;
  }
}

// Hand[7] is the last of the eight cards added in SetUp. "Current (empty" holds because nothing
// was stood on the current slot.
TEST_F(NeviraSaveTest, DumpShowsEveryFieldInUtf8) {
  WriteFileBytes("save.dat", valid_);
  const TRun run = Run("dump save.dat");
  EXPECT_EQ(0, run.Status) << run.Err;
  for (const char* part : {"check value: holds", "Stage 1 (Stage1)", "Step 3", "RoadEnd 11", "Name \"あなた\" HP 8"_sj,
                           "Base  Job \"\" HPMax 8 Attack 0", "Hand[7]", "Caption \"[Ｈ]\""_sj, "Kind \"抱えると\""_sj,
                           "Text \"Ｈ2/2 攻1\""_sj, "Rect Left 0 Top 0 Right 65 Bottom 110", "Current (empty"}) {
    EXPECT_NE(std::string::npos, run.Out.find(Utf8(part))) << Utf8(part) << "\n" << run.Out;
  }
}

// The JSON must start at offset 0 with the Player object, and must close with the
// Stage/Step/RoadEnd/Upgrade fields followed by a newline.
TEST_F(NeviraSaveTest, DumpAsJson) {
  WriteFileBytes("save.dat", valid_);
  const TRun run = Run("dump save.dat --json");
  EXPECT_EQ(0, run.Status) << run.Err;
  EXPECT_EQ(0u, run.Out.find(Utf8("{\"Player\":{\"Name\":\"あなた\",\"HP\":8,"_sj))) << run.Out;
  EXPECT_NE(std::string::npos, run.Out.find(Utf8("\"Caption\":\"[犬]\""_sj)));
  EXPECT_NE(std::string::npos, run.Out.find(",\"Stage\":1,\"Step\":3,\"RoadEnd\":11,\"Upgrade\":false}\n"));
}

TEST_F(NeviraSaveTest, DumpOfADamagedFileShowsItButRefusesIt) {
  std::string damaged = valid_;
  // The state is left intact and only the stored check value is changed, so dump can still print
  // every field while exiting with 1.
  damaged[kGameStateSize] ^= 0x01;  // the check value itself
  WriteFileBytes("save.dat", damaged);
  TRun run = Run("dump save.dat");
  EXPECT_EQ(1, run.Status);
  EXPECT_NE(std::string::npos, run.Out.find("check value: does NOT hold"));
  EXPECT_NE(std::string::npos, run.Err.find(Utf8("不正なデータ"_sj)));

  // Unlike the text dump of a complete file, a file too short to hold the state yields no JSON at
  // all on stdout.
  WriteFileBytes("save.dat", valid_.substr(0, 1000));
  run = Run("dump save.dat --json");
  EXPECT_EQ(1, run.Status);
  EXPECT_EQ("", run.Out);
  EXPECT_NE(std::string::npos, run.Err.find("too short: 1000 bytes"));
}

// Exit code 1 means the file could not be used, whether it is missing or is a directory. Exit code
// 2 means misuse: no command, an unknown command, or --json given to check.
TEST_F(NeviraSaveTest, MissingFilesAndMisuse) {
  TRun run = Run("check none.dat");
  EXPECT_EQ(1, run.Status);
  EXPECT_NE(std::string::npos, run.Err.find("cannot be read"));
  EXPECT_EQ(1, Run("check .").Status);
  EXPECT_EQ(2, Run("").Status);
  EXPECT_EQ(2, Run("shuffle save.dat").Status);
  EXPECT_EQ(2, Run("check save.dat --json").Status);
}

}  // namespace
