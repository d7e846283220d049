/*
 * Tests the hand helpers on an eight-slot TCard array. AddToHand places a card in the highest free
 * slot, HandHasRoom turns false once all eight are held, and CompactHand packs held cards toward
 * slot 7, keeping their order and rectangles. Slots() renders each slot as its UTF-8 caption or
 * "-", and Captions() converts the Shift-JIS expectations the same way, so the two compare
 * directly. Adding to a full hand stops the program on a UnitCard assertion.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/Hand.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// The place on the road matters to the spirit only.
constexpr std::int32_t kAnyPlace = 0;

class HandTest : public ::testing::Test {
 protected:
  // Value-initialized, so every slot starts with Exists 0 and reads "-".
  std::array<TCard, 8> hand_{};

  // The hand as captions, "-" for an empty slot.
  std::vector<std::string> Slots() const {
    std::vector<std::string> slots;
    for (const TCard& card : hand_) slots.push_back(card.Exists == 1 ? Utf8(card.Caption.view()) : "-");
    return slots;
  }

  // Put writes a slot directly, bypassing AddToHand, so tests can build hands with gaps in them.
  void Put(int slot, const char* name, int level = 1) { hand_[slot] = BuildCard(name, level, kAnyPlace); }
  void Add(const char* name, int level = 1) { AddToHand(hand_, BuildCard(name, level, kAnyPlace)); }
};

// Expected captions, written as game text, in UTF-8 like Slots().
std::vector<std::string> Captions(std::initializer_list<const char*> captions) {
  std::vector<std::string> utf8;
  for (const char* caption : captions) utf8.push_back(Utf8(caption));
  return utf8;
}

TEST_F(HandTest, AddToHandFillsFromTheLastSlotDown) {
  EXPECT_TRUE(HandHasRoom(hand_));
  Add("剣"_sj);
  Add("盾"_sj, 2);
  // The first card lands in slot 7 and the second in slot 6; a level-2 card's caption carries v2.
  EXPECT_EQ(Captions({"-", "-", "-", "-", "-", "-", "[盾v2]"_sj, "[剣]"_sj}), Slots());
  // A free slot between held cards is the highest free one.
  Put(0, "薬"_sj);
  // The free slots are now 1 to 6; the next card goes to 6, not to 1.
  hand_[6].Exists = 0;
  Add("銭"_sj);
  EXPECT_EQ(Captions({"[薬]"_sj, "-", "-", "-", "-", "-", "[銭]"_sj, "[剣]"_sj}), Slots());
}

TEST_F(HandTest, AddToHandKeepsTheRectangle) {
  TCard card = BuildCard("活"_sj, 3, kAnyPlace);
  card.Rect = {300, 340, 365, 450};
  AddToHand(hand_, card);
  EXPECT_EQ(300, hand_[7].Rect.Left);
  EXPECT_EQ(450, hand_[7].Rect.Bottom);
}

TEST_F(HandTest, EightCardsFillTheHand) {
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(HandHasRoom(hand_)) << i;
    Add("Ｈ"_sj);
  }
  EXPECT_FALSE(HandHasRoom(hand_));
}

TEST_F(HandTest, CompactHandMovesCardsTowardTheLastSlotInOrder) {
  Put(0, "剣"_sj);
  Put(3, "盾"_sj);
  Put(7, "薬"_sj);
  CompactHand(hand_);
  // Cards at slots 0, 3 and 7 end at 5, 6 and 7, in the same order.
  EXPECT_EQ(Captions({"-", "-", "-", "-", "-", "[剣]"_sj, "[盾]"_sj, "[薬]"_sj}), Slots());
}

TEST_F(HandTest, CompactHandCarriesRectanglesAndLeavesAFullOrEmptyHandAlone) {
  Put(2, "剣"_sj);
  hand_[2].Rect = {10, 20, 75, 130};
  Put(6, "盾"_sj);
  CompactHand(hand_);
  EXPECT_EQ(Captions({"-", "-", "-", "-", "-", "-", "[剣]"_sj, "[盾]"_sj}), Slots());
  EXPECT_EQ(10, hand_[6].Rect.Left);

  hand_ = {};
  CompactHand(hand_);
  EXPECT_EQ(std::vector<std::string>(8, "-"), Slots());
  for (int i = 0; i < 8; ++i) Put(i, "跳"_sj, i + 1);
  CompactHand(hand_);
  EXPECT_EQ(
      Captions({"[跳]"_sj, "[跳v2]"_sj, "[跳v3]"_sj, "[跳v4]"_sj, "[跳v5]"_sj, "[跳v6]"_sj, "[跳v7]"_sj, "[跳v8]"_sj}),
      Slots());
}

using HandDeathTest = HandTest;

TEST_F(HandDeathTest, AddingToAFullHandIsAProgrammingError) {
  for (int i = 0; i < 8; ++i) Put(i, "Ｈ"_sj);
  EXPECT_DEATH(Add("剣"_sj), "Assertion failure \\(UnitCard, line");
}

}  // namespace
