/*
 * Tests the story reader against a story file enciphered into the scratch folder's dat/ folder.
 * Each test writes the sections, initialises the story with two recording callbacks, jumps to a
 * label and clicks. The callbacks keep the last paragraph shown and every aurora asked for in
 * file-scope vectors. SetUp clears both vectors so no test sees another's calls, and sounds go to
 * recording audio installed for each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/DrelCrypt.h"
#include "platform/RecordingAudio.h"
#include "platform/SjisLiteral.h"
#include "story/UnitStory.h"
#include "support/TestSupport.h"

namespace {

// The story window of these tests: what it was last told to show.
std::vector<std::string> Shown;
// Every aurora call in order as red, green, blue, rate; unlike Shown it accumulates, so its size
// counts the calls.
std::vector<std::array<int, 4>> Auroras;

// Replaces rather than appends, so a click that shows nothing leaves the earlier paragraph in
// place for the checks.
void RecordParagraph(const std::vector<std::string>& lines) { Shown = lines; }
void RecordAurora(int red, int green, int blue, int rate) { Auroras.push_back({red, green, blue, rate}); }

// A story of the game's shape, enciphered into the scratch game folder.
class UnitStoryTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // The base SetUp has already made the scratch folder the working folder, so dat/ lands inside
    // it.
    std::filesystem::create_directory("dat");
    // Installed before any click, so Played() holds only this test's sounds.
    recording_ = &InstallRecordingAudio();
    Shown.clear();
    Auroras.clear();
  }
  void TearDown() override {
    // The story is freed while the scratch folder still exists, before the base TearDown leaves
    // and removes it.
    FreeStory();
    ScratchFolderTest::TearDown();
  }

  // Hides the global InitStory so every test initialises with the two recorders above.
  static bool InitStory() { return ::InitStory({RecordParagraph, RecordAurora}); }

  static void WriteStory(const std::vector<std::string>& plain) {
    std::ofstream out("dat/story.c.txt", std::ios::binary);
    // Binary mode keeps each enciphered line and its CRLF ending byte for byte.
    for (const std::string& line : TDrelCrypt::EncipherLines(plain, "Quandetris")) out << line << "\r\n";
  }

  RecordingAudio* recording_ = nullptr;
};

// Sections start at an @label, a paragraph ends at an empty line, lines starting with # are
// commands, and #stop ends the section.
const std::vector<std::string> kStory = {
    "@Stage0",
    "零の一"_sj,
    "",
    "#stop",
    "@Stage3",
    "三の一"_sj,
    "三の二"_sj,
    "",
    "#Wave 風.wav"_sj,
    "三の三"_sj,
    "",
    "#stop",
    "@Stage4",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "",
    "#stop",
    "@EndingNevira",
    "#Wave a.wav b.wav",
    "消える"_sj,
    "",
    "#stop",
    "@EndingNormal",
    "#Aurora 255 255 255 100",
    "白"_sj,
    "",
    "#Aurora 0 0 256 0",
    "見えない"_sj,
    "",
    "#stop",
};

}  // namespace

TEST_F(UnitStoryTest, DoorsTellTheirStageAParagraphAClick) {
  WriteStory(kStory);
  EXPECT_TRUE(InitStory());
  JumpTo(StageLabel(3));
  StoryClick();
  EXPECT_EQ(Shown, (std::vector<std::string>{"三の一"_sj, "三の二"_sj}));
  EXPECT_TRUE(recording_->Played().empty());
  StoryClick();
  EXPECT_EQ(Shown, (std::vector<std::string>{"三の三"_sj}));
  EXPECT_EQ(recording_->Played(), (std::vector<std::string>{"dat\\風.wav"_sj}));
  StoryClick();  // the stop: the window keeps the last paragraph
  StoryClick();
  EXPECT_EQ(Shown, (std::vector<std::string>{"三の三"_sj}));
}

TEST_F(UnitStoryTest, LongParagraphComesInPiecesOfSix) {
  WriteStory(kStory);
  InitStory();
  JumpTo(StageLabel(4));
  StoryClick();
  // The stage 4 paragraph has eight lines, so the first click shows six and the second shows the
  // remaining two.
  EXPECT_EQ(Shown.size(), 6u);
  StoryClick();
  EXPECT_EQ(Shown, (std::vector<std::string>{"7", "8"}));
}

TEST_F(UnitStoryTest, BadCommandStopsTheSectionSilently) {
  WriteStory(kStory);
  InitStory();
  JumpTo(kEndingNeviraLabel);
  StoryClick();  // two file names for #Wave: the section stops before its text
  EXPECT_TRUE(Shown.empty());
  EXPECT_TRUE(recording_->Played().empty());
}

TEST_F(UnitStoryTest, AuroraTakesWholeNumbersUpToTwoFiftyFive) {
  WriteStory(kStory);
  InitStory();
  JumpTo(kEndingNormalLabel);
  StoryClick();
  EXPECT_EQ(Shown, (std::vector<std::string>{"白"_sj}));
  EXPECT_EQ(Auroras, (std::vector<std::array<int, 4>>{{255, 255, 255, 100}}));
  StoryClick();  // 256 is refused, and the section stops there
  EXPECT_EQ(Shown, (std::vector<std::string>{"白"_sj}));
  EXPECT_EQ(1u, Auroras.size());
}

TEST_F(UnitStoryTest, MissingLabelKeepsThePlaceButClearsTheStop) {
  WriteStory(kStory);
  InitStory();
  JumpTo(StageLabel(0));
  StoryClick();
  StoryClick();    // reaches the stop after 零の一
  JumpTo(StageLabel(9));  // no such section
  StoryClick();
  EXPECT_EQ(Shown, (std::vector<std::string>{"三の一"_sj, "三の二"_sj})) << "goes on after the last stop";
}

TEST_F(UnitStoryTest, WithoutAStoryFileTheWindowStaysSilent) {
  EXPECT_FALSE(InitStory());
  JumpTo(StageLabel(0));
  StoryClick();
  StoryClick();
  EXPECT_TRUE(Shown.empty());
}

TEST_F(UnitStoryTest, DamagedStoryFileIsSilentToo) {
  WriteStory(kStory);
  std::fstream file("dat/story.c.txt", std::ios::in | std::ios::out | std::ios::binary);
  // Overwrites one byte inside the enciphered text, so InitStory refuses the whole file.
  file.seekp(20);
  file.put('!');
  file.close();
  EXPECT_FALSE(InitStory());
  JumpTo(StageLabel(3));
  StoryClick();
  EXPECT_TRUE(Shown.empty());
}
