#include <gtest/gtest.h>

#include "game/GameState.h"
#include "view/BoardState.h"

namespace {

class BoardStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState = TGameState{};
    for (int i = 0; i < kSlotCount; ++i) {
      Slots[static_cast<std::size_t>(i)]->Exists = 1;
      Slots[static_cast<std::size_t>(i)]->Rect = HomeRects[static_cast<std::size_t>(i)];
    }
    ResetBoardState();
  }
  static void MouseAt(int x, int y) {
    MouseX = x;
    MouseY = y;
  }
};

}  // namespace

TEST_F(BoardStateTest, HomesLieInTheirBands) {
  struct Case {
    int slot;
    TCardRect home;
  };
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

TEST_F(BoardStateTest, HoverFindsExistingCardsByTheirRectangle) {
  MouseAt(-1, -1);
  EXPECT_EQ(FindCard(false), nullptr);
  MouseAt(10, 340);
  EXPECT_EQ(FindCard(false), &GameState.Hand[0]);
  MouseAt(70, 340);  // right edge is outside
  EXPECT_EQ(FindCard(false), nullptr);
  GameState.Hand[0].Exists = 0;
  MouseAt(10, 340);
  EXPECT_EQ(FindCard(false), nullptr);
  EXPECT_EQ(FindCard(true), &GameState.Hand[0]);  // an empty slot is still a drop target
}

TEST_F(BoardStateTest, HigherSlotsWinAndTheDraggedCardIsSkipped) {
  GameState.Hand[2].Rect = GameState.Current.Rect;  // a hand card lying over the current card
  MouseAt(20, 200);
  EXPECT_EQ(FindCard(false), &GameState.Current);
  DragCard = &GameState.Current;
  EXPECT_EQ(FindCard(false), &GameState.Hand[2]);
  EXPECT_EQ(FindCard(true), nullptr);  // the only home there is the dragged card's own
}

TEST_F(BoardStateTest, OverlapIsStrict) {
  const TCardRect touching{466, 150, 531, 260};
  const TCardRect onePixel{467, 150, 532, 260};
  EXPECT_FALSE(Overlaps(touching, kPictureRect));
  EXPECT_TRUE(Overlaps(onePixel, kPictureRect));
}

TEST_F(BoardStateTest, EntryRectStartsRightOfRoadSixOrJustOffTheEdge) {
  GameState.Road[6].Rect = {455, 5, 520, 115};
  const TCardRect atRest = EntryRect();
  EXPECT_EQ(atRest.Left, 605);
  EXPECT_EQ(atRest.Right, 670);
  GameState.Road[6].Rect = {550, 5, 615, 115};
  const TCardRect gliding = EntryRect();
  EXPECT_EQ(gliding.Left, 625);
  EXPECT_EQ(gliding.Right, 690);
  EXPECT_EQ(gliding.Top, 5);
}

TEST_F(BoardStateTest, FlashesAskForADrawing) {
  FlashHit(GameState.Player);
  EXPECT_TRUE(FlashScreen);
  EXPECT_FALSE(FlashHover);
  EXPECT_TRUE(NeedRedraw);
  ResetBoardState();
  FlashHit(GameState.Current.Foe);
  EXPECT_FALSE(FlashScreen);
  EXPECT_TRUE(FlashHover);
  FlashCurrentCard();
  EXPECT_TRUE(FlashCurrent);
}

TEST_F(BoardStateTest, ResetAllCardRectsSendsEveryCardToTheCorner) {
  ResetAllCardRects();
  for (TCard* card : Slots) {
    EXPECT_EQ(card->Rect.Left, 0);
    EXPECT_EQ(card->Rect.Top, 0);
    EXPECT_EQ(card->Rect.Right, 65);
    EXPECT_EQ(card->Rect.Bottom, 110);
  }
}
