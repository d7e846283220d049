/*
 * Keeps two tables with a shared index, road 0-7, hand 8-15 and current 16: Slots points into the
 * global GameState record, and HomeRects holds each slot's home rectangle. Both are built at
 * static initialisation. Slots stays valid for the whole run because GameState is a global that
 * never moves. The remaining functions find a card's slot by address and give the rectangles that
 * new or reset cards start from.
 */
#include "game/BoardPlaces.h"

#include "game/GameState.h"

namespace {

constexpr int kSlotPitch = 75;
constexpr int kHomeInset = 5;
constexpr int kRoadTop = 0;
constexpr int kHandTop = 330;
constexpr TCardRect kCurrentHome{5, 170, 70, 280};

// Slot j of a band lies 75 pixels right of slot j - 1. For example, hand slot 2 has left 5 + 150 =
// 155 and top 330 + 5 = 335.
constexpr TCardRect HomeInBand(int bandTop, int j) {
  const int left = kHomeInset + kSlotPitch * j;
  const int top = bandTop + kHomeInset;
  return {left, top, left + kCardWidth, top + kCardHeight};
}

constexpr std::array<TCardRect, kSlotCount> MakeHomeRects() {
  std::array<TCardRect, kSlotCount> homes{};
  for (int j = 0; j < kRoadSize; ++j) homes[static_cast<std::size_t>(j)] = HomeInBand(kRoadTop, j);
  for (int j = 0; j < kHandSize; ++j)
    homes[static_cast<std::size_t>(kFirstHandSlot) + static_cast<std::size_t>(j)] = HomeInBand(kHandTop, j);
  homes[kCurrentSlot] = kCurrentHome;
  return homes;
}

}  // namespace

const std::array<TCard*, kSlotCount> Slots = {
    &GameState.Road[0], &GameState.Road[1], &GameState.Road[2], &GameState.Road[3], &GameState.Road[4],
    &GameState.Road[5], &GameState.Road[6], &GameState.Road[7], &GameState.Hand[0], &GameState.Hand[1],
    &GameState.Hand[2], &GameState.Hand[3], &GameState.Hand[4], &GameState.Hand[5], &GameState.Hand[6],
    &GameState.Hand[7], &GameState.Current};

const std::array<TCardRect, kSlotCount> HomeRects = MakeHomeRects();

// Matches by address, so only the slot records themselves are found; a copy of a slot's card gives
// -1.
int SlotIndexOf(const TCard* card) {
  for (int i = 0; i < kSlotCount; ++i)
    if (Slots[static_cast<std::size_t>(i)] == card) return i;
  return -1;
}

bool IsHandSlot(const TCard* card) {
  const int slot = SlotIndexOf(card);
  return slot >= kFirstHandSlot && slot < kFirstHandSlot + kHandSize;
}

TCardRect EntryRect() {
  TCardRect rect = GameState.Road[6].Rect;
  rect.Left += kSlotPitch;
  rect.Right += kSlotPitch;
  // When the place right of Road 6 still starts left of the screen's right edge at 600, the fixed
  // rectangle beyond that edge is used instead.
  if (rect.Left < kScreenRect.Right) rect = {605, 5, 670, 115};
  return rect;
}

void ResetCardRect(TCard& card) { card.Rect = {0, 0, kCardWidth, kCardHeight}; }

void ResetAllCardRects() {
  for (TCard* card : Slots) ResetCardRect(*card);
}
