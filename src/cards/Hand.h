// The hand (掌中): an array of card slots. New cards come in at the high end.
#pragma once

#include <span>

#include "cards/CardRecord.h"

// True when some hand slot is empty.
bool HandHasRoom(std::span<const TCard> hand);
// Stores a copy of card, rectangle included, in the highest free slot; the caller has checked
// HandHasRoom and recalculates the holder's values.
void AddToHand(std::span<TCard> hand, const TCard& card);
// Moves the held cards toward the last slot without changing their order.
void CompactHand(std::span<TCard> hand);
