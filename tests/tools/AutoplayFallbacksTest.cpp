// The autoplay's points to go back to, each a copy of this process left waiting: a copy called back
// goes on with the game as it was when it was left, the save in the shared game folder included,
// since a copy left at the title loads that save when it starts the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "Fallbacks.h"
#include "engine/FileDescriptorIo.h"
#include "support/TestSupport.h"

namespace {

struct TSaveCase {
  const char* Name;
  std::optional<std::string> SaveWhenLeft;
};

void PrintTo(const TSaveCase& saveCase, std::ostream* out) { *out << saveCase.Name; }

class AutoplayFallbacksTest : public ScratchFolderTest, public ::testing::WithParamInterface<TSaveCase> {};

// What the copy called back found in the folder: "none" or the save's bytes.
std::string FoundSave() {
  if (!std::filesystem::exists("save.dat")) return "none";
  return ReadFileBytes("save.dat");
}

TEST_P(AutoplayFallbacksTest, CopyCalledBackToTheStoryFindsTheSaveAsItWasLeft) {
  const TSaveCase& saveCase = GetParam();
  if (saveCase.SaveWhenLeft) WriteFileBytes("save.dat", *saveCase.SaveWhenLeft);
  int told[2];
  ASSERT_EQ(0, pipe(told));
  TFallbacks fallbacks(8, 1, 1);
  fallbacks.Reached(0, 0);
  if (fallbacks.Leave(true)) {
    // The copy, called back: it tells what it found and ends, the test being its original's.
    const std::string found = FoundSave();
    const bool sent = WriteAll(told[1], found.data(), found.size());
    _exit(sent ? 0 : 1);
  }
  close(told[1]);
  // The line goes on, saves, and leaves a point on the board that the call back passes over.
  WriteFileBytes("save.dat", "saved later");
  fallbacks.Reached(10, 1);
  ASSERT_FALSE(fallbacks.Leave(false));

  ASSERT_TRUE(fallbacks.CallBackToStory());
  std::string found;
  char byte = 0;
  while (ReadAll(told[0], &byte, 1)) found += byte;
  close(told[0]);
  EXPECT_EQ(saveCase.SaveWhenLeft.value_or("none"), found);
  // The one story point is spent, and the board point after it was told to end.
  EXPECT_FALSE(fallbacks.CallBackToStory());
  EXPECT_FALSE(fallbacks.CallBack());
}

INSTANTIATE_TEST_SUITE_P(Saves, AutoplayFallbacksTest,
                         ::testing::Values(TSaveCase{"OneSaved", std::string("saved before")},
                                           TSaveCase{"NoneYet", std::nullopt}),
                         [](const ::testing::TestParamInfo<TSaveCase>& test) { return std::string(test.param.Name); });

}  // namespace
