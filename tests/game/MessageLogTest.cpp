/*
 * Drives the message log through resets, additions and simulated drawings. The tests check how
 * many lines are kept, how the scroll offset decays on each drawing, and how NewCount counts the
 * lines added since the log was last shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MessageLog.h"
#include "platform/SjisLiteral.h"

namespace {

// What one board drawing does to the log, without painting it.
void Drawing() {
  DecayScroll();
  TrimMessages();
  // Setting LogShown ends the current batch, so the next AddMessage starts NewCount again from 1.
  LogShown = true;
}

}  // namespace

TEST(MessageLog, FirstDrawingAfterResetKeepsFourBlankLines) {
  ResetMessages();
  // A reset leaves five lines with offset 1; the first drawing trims them to four and brings the
  // offset to 0.
  EXPECT_EQ(MessageCount, 5);
  EXPECT_EQ(ScrollOffset, 1);
  Drawing();
  EXPECT_EQ(MessageCount, 4);
  EXPECT_EQ(ScrollOffset, 0);
}

TEST(MessageLog, ThreeLinesScrollInTogether) {
  ResetMessages();
  Drawing();
  AddMessage("進みました。"_sj);
  AddMessage("b");
  AddMessage("c");
  // Three lines give 84, which is 3 × 28, so each added line adds the same amount.
  EXPECT_EQ(ScrollOffset, 84);
  EXPECT_EQ(NewCount, 3);
  std::vector<int> offsets;
  for (int i = 0; i < 13; ++i) {
    Drawing();
    offsets.push_back(ScrollOffset);
  }
  // Each drawing keeps three quarters of the offset, rounded down: 84 × 3 / 4 = 63, 63 × 3 / 4 =
  // 47.25 → 47, and so on down to 1 → 0.75 → 0.
  EXPECT_EQ(offsets, (std::vector<int>{63, 47, 35, 26, 19, 14, 10, 7, 5, 3, 2, 1, 0}));
  // The three new lines plus one blank remain, newest last.
  EXPECT_EQ(MessageCount, 4);
  EXPECT_EQ(MessageLines[3], "c");
  EXPECT_EQ(MessageLines[1], "進みました。"_sj);
}

TEST(MessageLog, ANewBatchStartsAfterTheLogWasShown) {
  ResetMessages();
  Drawing();
  AddMessage("a");
  AddMessage("b");
  EXPECT_EQ(NewCount, 2);
  Drawing();
  AddMessage("c");
  EXPECT_EQ(NewCount, 1);
}

TEST(MessageLog, AFullLogGivesUpItsOldestLines) {
  ResetMessages();
  for (int i = 0; i < 300; ++i) AddMessage(std::to_string(i));
  // After 300 lines the oldest one left is "44", so 44 lines were dropped and 256 are kept.
  EXPECT_EQ(MessageCount, kMessageCapacity);
  EXPECT_EQ(MessageLines.front(), "44");
  EXPECT_EQ(MessageLines.back(), "299");
  // The drawing keeps only what can still scroll into view, newest last.
  for (int i = 0; i < 40; ++i) Drawing();
  // Forty drawings are more than enough to bring the scroll to 0, and the trim then keeps four
  // lines.
  EXPECT_EQ(MessageCount, 4);
  EXPECT_EQ(MessageLines[3], "299");
  EXPECT_EQ(MessageLines[0], "296");
}
