// The seventeen places where a card of the game lies on the board: the road, the hand and the
// player's own step, each with the home its card glides to. A card's rectangle is saved with it,
// so the rules place the card that enters the road and the cards of a loaded or new game.
#pragma once

#include <array>

#include "cards/CardRecord.h"

inline constexpr int kSlotCount = 17;
inline constexpr int kFirstHandSlot = 8;
inline constexpr int kCurrentSlot = 16;

inline constexpr TCardRect kScreenRect{0, 0, 600, 450};

// Road 0-7, hand 8-15 (hand slot j is Hand[j - 8]) and the current card, 16; fixed references.
extern const std::array<TCard*, kSlotCount> Slots;
extern const std::array<TCardRect, kSlotCount> HomeRects;

bool IsHandSlot(const TCard* card);
// The slot index of a slot's card, or -1 for any other card.
int SlotIndexOf(const TCard* card);

// Where a card entering the far end of the road starts: right of Road 6, or just off the right edge.
TCardRect EntryRect();
void ResetCardRect(TCard& card);
// Every slot card starts at the top-left corner and glides home.
void ResetAllCardRects();
