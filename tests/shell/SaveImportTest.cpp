// A save carried in from outside replaces the player's only when the game would resume from it,
// and the player's save goes out only when it is one.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "shell/SaveImport.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The bytes of a save the game resumes from, as a save card writes it; step tells two apart.
std::string ASave(int step) {
  TGameState state = ASavedGame();
  state.Player.HP = step % 7 + 1;
  return Text(SaveFileOf(state));
}

class SaveImportTest : public ScratchFolderTest {};

TEST_F(SaveImportTest, TakesOnlyAFileTheGameWouldResumeFrom) {
  std::string damaged = ASave(30);
  damaged[4244] ^= 0x01;  // one bit of the step
  const struct {
    const char* What;
    std::string Offered;
    const char* Refusal;  // "" when taken
  } cases[] = {
      {"a save", ASave(30), ""},
      {"a damaged save", damaged, "does not match"},
      {"a short file", ASave(30).substr(0, 100), "too short"},
      {"an empty file", "", "too short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string players = ASave(12);
    WriteFileBytes("save.dat", players);
    WriteFileBytes("offered.dat", c.Offered);
    const std::string refusal = ImportSave("offered.dat");
    if (*c.Refusal == '\0') {
      EXPECT_EQ("", refusal);
      EXPECT_TRUE(c.Offered == ReadFileBytes("save.dat")) << "the offered save is the player's now";
    } else {
      EXPECT_NE(std::string::npos, refusal.find(c.Refusal)) << refusal;
      EXPECT_TRUE(players == ReadFileBytes("save.dat")) << "a refused file left the player's save alone";
    }
    EXPECT_FALSE(fs::exists("offered.dat"));
  }
  EXPECT_NE(std::string::npos, ImportSave("nowhere.dat").find("cannot be read"));
}

TEST_F(SaveImportTest, HandsOutOnlyASaveTheGameWouldResumeFrom) {
  EXPECT_EQ("there is no save yet", SaveExportProblem());
  WriteFileBytes("save.dat", ASave(40));
  EXPECT_EQ("", SaveExportProblem());
  WriteFileBytes("save.dat", ASave(40).substr(0, 4000));
  EXPECT_NE(std::string::npos, SaveExportProblem().find("too short"));
}

}  // namespace
