// The story as shipped in the game folder: every section the game can open is there, ends where
// it must, fits the story window, and names only sounds and colours that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/DrelScript.h"
#include "engine/DrelScriptCommand.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "support/TestSupport.h"

namespace {

const std::string kGameDir = NEVIRA_GAME_DIR;

// The story window: 16 px text from x = 17 in a 600 px window, 8 px a byte.
constexpr int kWidestLineBytes = (600 - 17) / 8;
constexpr int kParagraphLines = 6;

const std::vector<std::string> kLabels = {"@Stage0", "@Stage1", "@Stage2", "@Stage3",       "@Stage4",
                                          "@Stage5", "@Stage6", "@Stage7", "@Stage8",       "@Stage9",
                                          "@Stage10", "@EndingNormal", "@EndingNevira"};

bool IsCommandLine(const std::string& line) { return !line.empty() && (line[0] == '#' || line[0] == '@'); }

class StoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(kGameDir);
    std::string result;
    story_.LoadScript("dat\\story.c.txt", "Quandetris", result);
    ASSERT_EQ(Utf8(result), Utf8(kSuccess));
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  TDrelScript story_;
  std::filesystem::path previous_;
};

}  // namespace

TEST_F(StoryFileTest, EverySectionTheGameOpensIsThereAndEndsInAStop) {
  const auto lines = story_.Lines();
  for (const std::string& label : kLabels) {
    std::string result;
    story_.GotoLabel(label, result);
    EXPECT_SJIS_EQ(kSuccess, result) << Utf8(label);
    // From the label on, a "#stop" must come before the next label or the end of the story.
    std::size_t at = static_cast<std::size_t>(story_.Position()) + 1;
    while (at < lines.size() && lines[at] != "#stop" && (lines[at].empty() || lines[at][0] != '@')) ++at;
    EXPECT_TRUE(at < lines.size() && lines[at] == "#stop") << Utf8(label) << " runs on without #stop";
  }
}

TEST_F(StoryFileTest, ParagraphsFitTheStoryWindow) {
  int run = 0;
  for (const std::string& line : story_.Lines()) {
    const bool text = !line.empty() && !IsCommandLine(line);
    run = text ? run + 1 : 0;
    EXPECT_LE(run, kParagraphLines) << "paragraph too long at: " << Utf8(line);
    if (text) {
      EXPECT_LE(static_cast<int>(line.size()), kWidestLineBytes) << "too wide: " << Utf8(line);
    }
  }
}

TEST_F(StoryFileTest, CommandsNameRealSoundsAndColours) {
  int auroras = 0;
  for (const std::string& line : story_.Lines()) {
    std::vector<std::string> words;
    TDrelScriptCommand::SplitWords(line, words);
    if (TDrelScriptCommand::IsCommand(line, "#Wave")) {
      ASSERT_EQ(words.size(), 2u) << Utf8(line);
      EXPECT_TRUE(std::filesystem::exists(NativePath("dat\\" + words[1]))) << "no sound " << Utf8(words[1]);
    } else if (TDrelScriptCommand::IsCommand(line, "#Aurora")) {
      ++auroras;
      ASSERT_EQ(words.size(), 5u) << Utf8(line);
      for (std::size_t i = 1; i < words.size(); ++i) {
        const int value = std::stoi(words[i]);
        EXPECT_TRUE(value >= 0 && value <= 255 && std::to_string(value) == words[i]) << Utf8(line);
      }
    } else {
      EXPECT_TRUE(line.empty() || line[0] != '#' || line == "#stop") << "unknown command " << Utf8(line);
    }
  }
  EXPECT_GE(auroras, static_cast<int>(kLabels.size())) << "every section has its own aurora";
}
