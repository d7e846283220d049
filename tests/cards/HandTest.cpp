#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/Hand.h"
#include "game/GameState.h"
#include "support/TestSupport.h"

namespace {

class HandTest : public ::testing::Test {
 protected:
  void SetUp() override { GameState = TGameState{}; }

  // The hand as captions, "-" for an empty slot.
  static std::vector<std::string> Slots() {
    std::vector<std::string> slots;
    for (const TCard& card : GameState.Hand) slots.push_back(card.Exists == 1 ? Utf8(card.Caption.view()) : "-");
    return slots;
  }

  static void Put(int slot, const char* name, int level = 1) { GameState.Hand[slot] = BuildCard(name, level); }
};

// Expected captions, written as game text, in UTF-8 like Slots().
std::vector<std::string> Captions(std::initializer_list<const char*> captions) {
  std::vector<std::string> utf8;
  for (const char* caption : captions) utf8.push_back(Utf8(caption));
  return utf8;
}

TEST_F(HandTest, AddToHandFillsFromTheLastSlotDown) {
  EXPECT_TRUE(HandHasRoom());
  AddToHand(BuildCard("剣", 1));
  AddToHand(BuildCard("盾", 2));
  EXPECT_EQ(Captions({"-", "-", "-", "-", "-", "-", "[盾v2]", "[剣]"}), Slots());
  // A free slot between held cards is the highest free one.
  Put(0, "薬");
  GameState.Hand[6].Exists = 0;
  AddToHand(BuildCard("銭", 1));
  EXPECT_EQ(Captions({"[薬]", "-", "-", "-", "-", "-", "[銭]", "[剣]"}), Slots());
}

TEST_F(HandTest, AddToHandKeepsTheRectangleAndRecalculatesThePlayer) {
  TCard card = BuildCard("活", 3);
  card.Rect = {300, 340, 365, 450};
  AddToHand(card);
  EXPECT_EQ(300, GameState.Hand[7].Rect.Left);
  EXPECT_EQ(450, GameState.Hand[7].Rect.Bottom);
  EXPECT_EQ(6, GameState.Player.Base.HPMax);
}

TEST_F(HandTest, EightCardsFillTheHand) {
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(HandHasRoom()) << i;
    AddToHand(BuildCard("Ｈ", 1));
  }
  EXPECT_FALSE(HandHasRoom());
  EXPECT_EQ(8, GameState.Player.Base.HPMax);
}

TEST_F(HandTest, CompactHandMovesCardsTowardTheLastSlotInOrder) {
  Put(0, "剣");
  Put(3, "盾");
  Put(7, "薬");
  CompactHand();
  EXPECT_EQ(Captions({"-", "-", "-", "-", "-", "[剣]", "[盾]", "[薬]"}), Slots());
}

TEST_F(HandTest, CompactHandCarriesRectanglesAndLeavesAFullOrEmptyHandAlone) {
  Put(2, "剣");
  GameState.Hand[2].Rect = {10, 20, 75, 130};
  Put(6, "盾");
  CompactHand();
  EXPECT_EQ(Captions({"-", "-", "-", "-", "-", "-", "[剣]", "[盾]"}), Slots());
  EXPECT_EQ(10, GameState.Hand[6].Rect.Left);

  GameState = TGameState{};
  CompactHand();
  EXPECT_EQ(std::vector<std::string>(8, "-"), Slots());
  for (int i = 0; i < 8; ++i) Put(i, "跳", i + 1);
  CompactHand();
  EXPECT_EQ(Captions({"[跳]", "[跳v2]", "[跳v3]", "[跳v4]", "[跳v5]", "[跳v6]", "[跳v7]", "[跳v8]"}), Slots());
}

using HandDeathTest = HandTest;

TEST_F(HandDeathTest, AddingToAFullHandIsAProgrammingError) {
  for (int i = 0; i < 8; ++i) Put(i, "Ｈ");
  EXPECT_DEATH(AddToHand(BuildCard("剣", 1)), "Assertion failure \\(UnitCard, line");
}

}  // namespace
