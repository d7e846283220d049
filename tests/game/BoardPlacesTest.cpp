/*
 * Checks the fixed board geometry: the home rectangles of sample slots, the Slots table that maps
 * slot numbers to cards inside GameState, hand-slot detection, where an entering road card starts,
 * and the reset that parks every card in one corner. The fixture zeroes GameState before each
 * test.
 */
#include <gtest/gtest.h>

#include "game/BoardPlaces.h"
#include "game/GameState.h"

namespace {

class BoardPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override { GameState = TGameState{}; }
};

}  // namespace

TEST_F(BoardPlacesTest, HomesLieInTheirBands) {
  struct Case {
    int slot;
    TCardRect home;
  };
  // Each home is 65 wide and 110 tall, for example 70 - 5 and 115 - 5 for slot 0. Slots 0 and 7
  // share a top row, slots 8 and 15 share a bottom row, and slot 16 sits between them.
  const Case cases[] = {
      {0, {5, 5, 70, 115}},       {7, {530, 5, 595, 115}}, {8, {5, 335, 70, 445}},
      {15, {530, 335, 595, 445}}, {16, {5, 170, 70, 280}},
  };
  for (const Case& c : cases) {
    const TCardRect& home = HomeRects[static_cast<std::size_t>(c.slot)];
    EXPECT_EQ(home.Left, c.home.Left) << c.slot;
    EXPECT_EQ(home.Top, c.home.Top) << c.slot;
    EXPECT_EQ(home.Right, c.home.Right) << c.slot;
    EXPECT_EQ(home.Bottom, c.home.Bottom) << c.slot;
  }
  EXPECT_EQ(Slots[8], &GameState.Hand[0]);
  EXPECT_EQ(Slots[16], &GameState.Current);
  EXPECT_TRUE(IsHandSlot(&GameState.Hand[7]));
  EXPECT_FALSE(IsHandSlot(&GameState.Current));
  EXPECT_FALSE(IsHandSlot(&GameState.Road[7]));
}

TEST_F(BoardPlacesTest, EntryRectStartsRightOfRoadSixOrJustOffTheEdge) {
  // At rest, road six's right edge is at 520 and the entry card sits at 605.
  GameState.Road[6].Rect = {455, 5, 520, 115};
  const TCardRect atRest = EntryRect();
  EXPECT_EQ(atRest.Left, 605);
  EXPECT_EQ(atRest.Right, 670);
  // Here road six is still moving and its right edge at 615 lies past that resting place, so the
  // entry starts 10 to its right (625) and keeps the width of 65.
  GameState.Road[6].Rect = {550, 5, 615, 115};
  const TCardRect gliding = EntryRect();
  EXPECT_EQ(gliding.Left, 625);
  EXPECT_EQ(gliding.Right, 690);
  EXPECT_EQ(gliding.Top, 5);
}

TEST_F(BoardPlacesTest, ResetAllCardRectsSendsEveryCardToTheCorner) {
  ResetAllCardRects();
  // The corner rectangle is the home size, 65 by 110, placed at the origin.
  for (TCard* card : Slots) {
    EXPECT_EQ(card->Rect.Left, 0);
    EXPECT_EQ(card->Rect.Top, 0);
    EXPECT_EQ(card->Rect.Right, 65);
    EXPECT_EQ(card->Rect.Bottom, 110);
  }
}
