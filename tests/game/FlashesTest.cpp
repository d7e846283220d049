/*
 * FlashHit picks its flash by target: a hit on the player flashes the whole screen, and a hit on
 * the current card's foe flashes the hovered card. FlashPending is true after a hit and false
 * again after ClearFlashes.
 */
#include <gtest/gtest.h>

#include "game/Flashes.h"
#include "game/GameState.h"

TEST(FlashesTest, AStrikeOnThePlayerFlashesTheScreenAndOnAnEnemyItsCard) {
  ClearFlashes();
  FlashHit(GameState.Player);
  EXPECT_TRUE(FlashScreen);
  EXPECT_FALSE(FlashHover);
  EXPECT_TRUE(FlashPending());
  ClearFlashes();
  EXPECT_FALSE(FlashPending());
  FlashHit(GameState.Current.Foe);
  EXPECT_FALSE(FlashScreen);
  EXPECT_TRUE(FlashHover);
  FlashCurrentCard();
  EXPECT_TRUE(FlashCurrent);
}
