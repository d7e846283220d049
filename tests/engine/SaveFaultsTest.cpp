// Saves that go wrong outside the game: the disk fills while the file is written, or the program
// is killed in the middle. Either way the previous save must still load.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/DrelSaveLoad.h"
#include "engine/Result.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

constexpr int kGameBlock = 4256;

std::vector<std::uint8_t> Block(std::uint8_t seed) {
  std::vector<std::uint8_t> data(kGameBlock);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(seed * 31 + i);
  return data;
}

// In a process of its own: a file size limit makes the disk "full" 3000 bytes into the new file.
[[noreturn]] void SaveOnAFullDisk() {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{3000, 3000};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::string result;
  TDrelSaveLoad::SaveBlock(Block(2).data(), kGameBlock, result);
  std::_Exit(result == kErrorTag + "セーブ失敗"_sj ? 0 : 1);
}

// In a process of its own, with mounts of its own: a memory disk of three 4 KB pages in the working
// folder holds one save (two pages) but not a second beside it. Exit codes name what went wrong.
enum TTmpfsExit { kTmpfsHeld = 0, kNoMount = 2, kFirstSaveFailed = 3, kSecondSaveSucceeded = 4, kOldSaveLost = 5 };

int SaveOnASmallMemoryDisk() {
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kNoMount;
  if (mkdir("disk", 0755) != 0 || mount("tmpfs", "disk", "tmpfs", 0, "size=12k") != 0 || chdir("disk") != 0)
    return kNoMount;
  std::string result;
  TDrelSaveLoad::SaveBlock(Block(1).data(), kGameBlock, result);
  if (result != kSuccess) return kFirstSaveFailed;
  TDrelSaveLoad::SaveBlock(Block(2).data(), kGameBlock, result);
  if (result != kErrorTag + "セーブ失敗"_sj) return kSecondSaveSucceeded;
  std::vector<std::uint8_t> loaded(kGameBlock);
  TDrelSaveLoad::LoadBlock(loaded.data(), kGameBlock, result);
  return result == kSuccess && loaded == Block(1) ? kTmpfsHeld : kOldSaveLost;
}

class SaveFaultsTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    std::string result;
    TDrelSaveLoad::SaveBlock(Block(1).data(), kGameBlock, result);
    ASSERT_EQ(result, kSuccess);
  }

  // The save on disk loads and holds one of the blocks written.
  static bool LoadsAsOneOf(std::uint8_t first, std::uint8_t last) {
    std::vector<std::uint8_t> data(kGameBlock);
    std::string result;
    TDrelSaveLoad::LoadBlock(data.data(), kGameBlock, result);
    if (result != kSuccess) return false;
    for (int seed = first; seed <= last; ++seed)
      if (data == Block(static_cast<std::uint8_t>(seed))) return true;
    return false;
  }
};

}  // namespace

TEST_F(SaveFaultsTest, DiskFillingDuringTheSaveKeepsThePreviousSave) {
  EXPECT_EXIT(SaveOnAFullDisk(), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(LoadsAsOneOf(1, 1));
}

TEST_F(SaveFaultsTest, AFullMemoryDiskRefusesTheNewSaveAndKeepsTheOld) {
  // Mounting needs the right to; without it there is nothing to learn here.
  const pid_t probe = fork();
  ASSERT_GE(probe, 0);
  if (probe == 0)
    std::_Exit(unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : 1);
  int status = 0;
  waitpid(probe, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "this process may not mount a tmpfs";

  EXPECT_EXIT(std::_Exit(SaveOnASmallMemoryDisk()), ::testing::ExitedWithCode(kTmpfsHeld), "");
}

TEST_F(SaveFaultsTest, KillingTheProgramInTheMiddleOfSavingNeverLeavesABrokenSave) {
  for (int round = 0; round < 20; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      std::string result;
      for (std::uint8_t seed = 2;; seed = static_cast<std::uint8_t>(seed % 9 + 2))
        TDrelSaveLoad::SaveBlock(Block(seed).data(), kGameBlock, result);
    }
    usleep(static_cast<useconds_t>(200 + round * 150));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    EXPECT_TRUE(LoadsAsOneOf(1, 10)) << "round " << round;
  }
}
