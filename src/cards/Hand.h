// The hand (掌中): the eight slots GameState.Hand[0..7]. New cards come in at the high end.
#pragma once

#include "cards/CardRecord.h"

// True when some hand slot is empty.
bool HandHasRoom();
// Stores a copy of card, rectangle included, in the highest free slot; the caller has checked
// HandHasRoom.
void AddToHand(const TCard& card);
// Moves the held cards toward slot 7 without changing their order.
void CompactHand();
