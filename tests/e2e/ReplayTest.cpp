// Recording a game and playing it back: the headless driver records what it is told, a replay of it
// holds every checkpoint, and a replay that no longer fits the game says where and why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/HeadlessRun.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Leaves the title, walks and clicks about, opens the prologue's door and reads on: over a hundred
// events, so that the replay has a checkpoint on the way as well as at the end.
std::string AWalk() {
  std::string script = "wait 300\nmove 300 230\ndown\nup\nwait 1500\n";
  for (int i = 0; i < 40; ++i)
    script += "move " + std::to_string(250 + i) + " 230\ndown\nup\nwait " + std::to_string(60 + i % 7) + "\n";
  script += "move 37 225\ndown\nup\nwait 400\nmove 300 380\ndown\nup\nwait 300\n";
  return script;
}

class ReplayTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    fs::copy(fs::path(NEVIRA_GAME_DIR) / "dat", "dat", fs::copy_options::recursive);
    WriteFileBytes("walk.txt", AWalk() + "state\n");
    recorded_ = RunHeadless("--seed 11 --record walk.replay walk.txt");
    ASSERT_EQ(recorded_.status, 0) << recorded_.err;
  }

  // The replay with one line changed: the first line that starts with from.
  static void EditReplay(const std::string& from, const std::string& to) {
    std::string text = ReadFileBytes("walk.replay");
    const std::size_t at = text.find("\n" + from);
    ASSERT_NE(at, std::string::npos) << from;
    const std::size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at - 1, to);
    WriteFileBytes("walk.replay", text);
  }

  TRun recorded_;
};

TEST_F(ReplayTest, ARecordedGamePlaysBackToEveryCheckpoint) {
  const std::string replay = ReadFileBytes("walk.replay");
  EXPECT_TRUE(replay.starts_with("# Nevira. replay\n# format 1\n")) << replay.substr(0, 200);
  EXPECT_NE(replay.find("\n# seed 11\n"), std::string::npos);
  EXPECT_NE(replay.find("\n# start new\n"), std::string::npos);
  // A checkpoint every hundred events or so: the walk's events come three to a pass.
  EXPECT_NE(replay.find("\ncheck 102 "), std::string::npos) << "a checkpoint on the way";
  const TRun run = RunHeadless("--replay walk.replay");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("2 checkpoints held"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists("save.dat")) << "a replay plays in a scratch folder of its own";
}

TEST_F(ReplayTest, ADriftedGameNamesTheCheckpointAndWhatDiffers) {
  // One click less near the start: the walk falls a step behind.
  EditReplay("down", "rdown");
  const TRun run = RunHeadless("--replay walk.replay");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("drifted at the checkpoint after event 102"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("step "), std::string::npos) << run.err;
}

TEST_F(ReplayTest, AReplayOfAnotherFormatOrStoryOrDamagedIsRefusedClearly) {
  const struct {
    const char* From;
    const char* To;
    const char* Error;
  } cases[] = {
      {"# format", "# format 2", "the replay is of format 2; this game plays format 1"},
      {"# story", "# story 0000000000000000", "was recorded with another story file"},
      {"# seed", "# seed many", "header line 4 is damaged"},
      {"# start", "# start save 0g", "header line 7 is damaged"},
  };
  const std::string original = ReadFileBytes("walk.replay");
  for (const auto& c : cases) {
    WriteFileBytes("walk.replay", original);
    EditReplay(c.From, c.To);
    const TRun run = RunHeadless("--replay walk.replay");
    EXPECT_EQ(run.status, 2) << c.To;
    EXPECT_NE(run.err.find(c.Error), std::string::npos) << run.err;
  }
  WriteFileBytes("walk.replay", "move 1 2\n");
  EXPECT_NE(RunHeadless("--replay walk.replay").err.find("not a replay file"), std::string::npos);
}

TEST_F(ReplayTest, AGameResumedFromASaveCarriesTheSave) {
  // The walk saves nothing; a save left by an earlier game is what the title's click resumes.
  WriteFileBytes("first.txt", AWalk());
  ASSERT_EQ(RunHeadless("--seed 3 first.txt").status, 0);
  WriteFileBytes("save.dat", std::string(4266, '\0'));  // damaged: the game refuses it and ends
  const TRun record = RunHeadless("--seed 3 --record damaged.replay first.txt");
  EXPECT_EQ(record.status, 0) << record.err;
  EXPECT_NE(ReadFileBytes("damaged.replay").find("\n# start save 0000"), std::string::npos);
  const TRun run = RunHeadless("--replay damaged.replay");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFileBytes("save.dat"), std::string(4266, '\0')) << "the player's save is left alone";
}

}  // namespace

// A session that ends without closing (a killed process, a browser tab shut) keeps its replay up to
// a second before its end, not only up to its last checkpoint.
TEST_F(ReplayTest, ASessionKilledMidwayKeepsItsEventsUpToASecondBeforeItsEnd) {
  // The wait is some 23 days of the virtual clock: more than a second of real time in any build.
  WriteFileBytes("endless.txt", "wait 300\nmove 300 230\ndown\nup\nwait 2000000000\n");
  const std::string command = std::string("timeout -s KILL 3 ") + NEVIRA_HEADLESS +
                              " --seed 11 --record endless.replay endless.txt >/dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0) << "the driver should have been killed";
  const std::string replay = ReadFileBytes("endless.replay");
  EXPECT_TRUE(replay.starts_with("# Nevira. replay\n")) << replay;
  EXPECT_NE(replay.find("\nmove 300 230\n"), std::string::npos) << replay;
}
