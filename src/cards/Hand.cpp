#include "cards/Hand.h"

#include "engine/Assert.h"
#include "game/GameState.h"
#include "game/Player.h"

bool HandHasRoom() {
  for (const TCard& card : GameState.Hand) {
    if (!IsSet(card.Exists)) return true;
  }
  return false;
}

void AddToHand(const TCard& card) {
  int slot = kHandSize - 1;
  while (slot >= 0 && IsSet(GameState.Hand[slot].Exists)) --slot;
  DREL_ASSERT(slot >= 0, "UnitCard");
  GameState.Hand[slot] = card;
  RecalcPlayerBase();
}

void CompactHand() {
  TCard* hand = GameState.Hand;
  for (int destination = kHandSize - 1; destination >= 1; --destination) {
    if (IsSet(hand[destination].Exists)) continue;
    int source = destination - 1;
    while (source >= 0 && !IsSet(hand[source].Exists)) --source;
    if (source < 0) return;
    hand[destination] = hand[source];
    hand[source].Exists = 0;
  }
}
