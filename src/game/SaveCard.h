// Saving on behalf of a card: the record card 記 pays with one of its uses, the librarian and the
// mathematician with one HP. Refused during a battle and when the HP cannot be paid; a save that
// cannot be written gives the payment back.
#pragma once

#include "cards/CardRecord.h"

// consume: take one use of card; hpCost: take one HP. The report is written after every attempt
// that was not refused.
void SaveGame(TCard& card, bool consume, bool hpCost);
