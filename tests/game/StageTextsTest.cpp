/*
 * Checks the stage title and the companion line shown on the status board. The tests cover all 13
 * text cases: that they differ, that only the gate (stage 11) depends on the score, that each line
 * starts with voz。 and that each fits the board's width. StageTextsHandTest shows that the
 * one-argument forms read the score from the hand held in GameState, and the death test shows
 * stages -1 and 12 stop at an assertion.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/Hand.h"
#include "game/GameState.h"
#include "game/StageTexts.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// Every (stage, score) that picks a different text: stages 0..10, then the gate with a heavy and a
// light palm.
std::vector<std::pair<int, int>> AllStageTextCases() {
  // Stage 11 enters twice, at kNeviraEndingScore and one below, since the gate's texts switch
  // there: 11 + 2 = 13 cases.
  std::vector<std::pair<int, int>> cases;
  for (int stage = 0; stage <= 10; ++stage) cases.emplace_back(stage, 0);
  cases.emplace_back(11, kNeviraEndingScore);
  cases.emplace_back(11, kNeviraEndingScore - 1);
  return cases;
}

// Status lines are drawn 18 px in from the board's left edge in a 16 px font: 8 px a byte, 600 px wide.
constexpr int kStatusTextLeft = 18;
constexpr int kStatusWidth = 600;
constexpr int kPixelsPerByte = 8;

bool FitsStatusLine(const std::string& sjis) {
  // Example: a 72-byte line ends at 18 + 72 * 8 = 594 px and fits; 73 bytes reach 602 px and do
  // not.
  return kStatusTextLeft + static_cast<int>(sjis.size()) * kPixelsPerByte <= kStatusWidth;
}

TEST(StageTextsTest, ThirteenDistinctTitlesAndCompanionLines) {
  std::set<std::string> titles;
  std::set<std::string> lines;
  for (const auto& [stage, score] : AllStageTextCases()) {
    titles.insert(StageTitle(stage, score));
    lines.insert(CompanionLine(stage, score));
  }
  // Thirteen distinct texts in each set show each case picks its own text.
  EXPECT_EQ(titles.size(), 13u);
  EXPECT_EQ(lines.size(), 13u);
  EXPECT_EQ(titles.count(""), 0u);
}

TEST(StageTextsTest, PrologueAndFirstStageTexts) {
  EXPECT_SJIS_EQ("仕方ないから歩き出す"_sj, StageTitle(0, 0));
  EXPECT_SJIS_EQ("voz。"_sj, CompanionLine(0, 0));
  EXPECT_SJIS_EQ("voz。要らないものを食べる"_sj, CompanionLine(1, 0));
}

TEST(StageTextsTest, EveryCompanionLineBeginsWithVoz) {
  const std::string voz = "voz。"_sj;
  for (const auto& [stage, score] : AllStageTextCases()) {
    const std::string line = CompanionLine(stage, score);
    EXPECT_EQ(line.compare(0, voz.size(), voz), 0) << "stage " << stage << ": " << Utf8(line);
  }
}

TEST(StageTextsTest, OnlyTheGateDependsOnTheScore) {
  for (int stage = 0; stage <= 10; ++stage) {
    EXPECT_EQ(StageTitle(stage, 0), StageTitle(stage, 99)) << "stage " << stage;
    EXPECT_EQ(CompanionLine(stage, 0), CompanionLine(stage, 99)) << "stage " << stage;
  }
  // A palm worth exactly 20 already counts as heavy.
  EXPECT_EQ(StageTitle(11, kNeviraEndingScore), StageTitle(11, 99));
  EXPECT_EQ(StageTitle(11, kNeviraEndingScore - 1), StageTitle(11, 0));
  EXPECT_NE(StageTitle(11, kNeviraEndingScore), StageTitle(11, kNeviraEndingScore - 1));
  EXPECT_NE(CompanionLine(11, kNeviraEndingScore), CompanionLine(11, kNeviraEndingScore - 1));
}

TEST(StageTextsTest, StatusLinesFitTheBoard) {
  for (const auto& [stage, score] : AllStageTextCases()) {
    // The road line is widest on the stage's last step.
    const std::string end = std::to_string(StageEnd(stage));
    // Built in Shift-JIS bytes, so its size is its width in bytes, with both counts at the stage's
    // end.
    const std::string roadLine =
        StageName(stage) + "／"_sj + StageTitle(stage, score) + " [" + end + "/" + end + "歩]"_sj;
    EXPECT_TRUE(FitsStatusLine(roadLine)) << Utf8(roadLine) << " is " << roadLine.size() << " bytes";
    const std::string companion = CompanionLine(stage, score);
    EXPECT_TRUE(FitsStatusLine(companion)) << Utf8(companion) << " is " << companion.size() << " bytes";
  }
}

// Fills the hand for a test and gives the game state back as it was afterwards.
class StageTextsHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The global state is kept whole and the hand emptied, so the score comes only from the cards
    // the test adds.
    saved_ = GameState;
    for (TCard& slot : GameState.Hand) slot.Exists = 0;
  }
  void TearDown() override { GameState = saved_; }

 private:
  TGameState saved_{};
};

TEST_F(StageTextsHandTest, TheBoardsTextsFollowTheHandAtTheGate) {
  // One level-1 珠 scores 10 and a second makes 20, the heavy threshold, so the gate's texts switch
  // while stage 4 ignores the hand.
  AddToHand(GameState.Hand, BuildCard("珠"_sj, 1, GameState.RoadEnd));
  EXPECT_EQ(StageTitle(11), StageTitle(11, 10));
  EXPECT_EQ(CompanionLine(11), CompanionLine(11, 10));
  AddToHand(GameState.Hand, BuildCard("珠"_sj, 1, GameState.RoadEnd));
  EXPECT_EQ(StageTitle(11), StageTitle(11, 20));
  EXPECT_EQ(CompanionLine(11), CompanionLine(11, 20));
  EXPECT_EQ(StageTitle(4), StageTitle(4, 0));
}

TEST(StageTextsDeathTest, StageOutsideTheRoadIsAProgrammingError) {
  // Stages -1 and 12 have no text and stop at an assertion instead of returning one.
  EXPECT_DEATH(StageTitle(-1, 0), "Assertion failure \\(UnitData");
  EXPECT_DEATH(StageTitle(12, 0), "Assertion failure \\(UnitData");
  EXPECT_DEATH(CompanionLine(12, kNeviraEndingScore), "Assertion failure \\(UnitData");
}

}  // namespace
