/*
 * Three flags set by the rules and shown, then cleared, by drawing. FlashHit compares addresses,
 * so only the GameState.Player record counts as the player; any other character flashes the
 * hovered card.
 */
#include "game/Flashes.h"

#include "game/GameState.h"

bool FlashScreen = false;
bool FlashCurrent = false;
bool FlashHover = false;

void FlashHit(const TCharacter& character) {
  if (&character == &GameState.Player)
    FlashScreen = true;
  else
    FlashHover = true;
}

void FlashCurrentCard() { FlashCurrent = true; }

bool FlashPending() { return FlashScreen || FlashCurrent || FlashHover; }

void ClearFlashes() {
  FlashScreen = false;
  FlashCurrent = false;
  FlashHover = false;
}
