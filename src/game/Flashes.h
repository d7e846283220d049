// The one-drawing flashes a landing strike asks for. The rules set them; the board's next drawing
// shows them and clears them.
#pragma once

#include "cards/CardRecord.h"

extern bool FlashScreen;   // the whole board shows white
extern bool FlashCurrent;  // the current card shows as a black block
extern bool FlashHover;    // the card under the mouse shows as a black block

// A strike landed on character: the player's whole screen flashes, an enemy's card flashes.
void FlashHit(const TCharacter& character);
void FlashCurrentCard();
// Some flash waits for the next drawing.
bool FlashPending();
void ClearFlashes();
