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
