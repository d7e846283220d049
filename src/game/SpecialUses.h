// The cards whose use is more than a number: the leap along the road, the insight that makes a
// mathematician, and the juggler's reversal of the road.
#pragma once

#include "cards/CardRecord.h"

// 跳: as many steps as its level, ending any battle, without the step's losses; stops at the end of
// the world.
void Leap(TCard& card);
// 悟: the first merchant or librarian of the hand becomes a mathematician of the card's level.
void Insight(TCard& card);
// 奇: the road up to its last ordinary card is turned back to front; the gate stays.
void Reversal();
