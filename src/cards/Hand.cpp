/*
 * Hand slots fill from the highest index downward. AddToHand takes the highest empty slot, and
 * CompactHand shifts held cards toward the end so that the empty slots gather at the front.
 */
#include "cards/Hand.h"

#include "engine/Assert.h"

bool HandHasRoom(std::span<const TCard> hand) {
  for (const TCard& card : hand) {
    if (!IsSet(card.Exists)) return true;
  }
  return false;
}

void AddToHand(std::span<TCard> hand, const TCard& card) {
  int slot = static_cast<int>(hand.size()) - 1;
  while (slot >= 0 && IsSet(hand[slot].Exists)) --slot;
  // A full hand stops the program, because callers must check HandHasRoom first.
  DREL_ASSERT(slot >= 0, "UnitCard");
  hand[slot] = card;
}

void CompactHand(std::span<TCard> hand) {
  // Slot 0 has no slot below it to pull from, so the walk stops at 1.
  for (int destination = static_cast<int>(hand.size()) - 1; destination >= 1; --destination) {
    if (IsSet(hand[destination].Exists)) continue;
    int source = destination - 1;
    while (source >= 0 && !IsSet(hand[source].Exists)) --source;
    // No held card remains below, so every lower slot is already empty.
    if (source < 0) return;
    hand[destination] = hand[source];
    // Emptying the source lets a later, lower destination find the next card, which keeps the
    // original order.
    hand[source].Exists = 0;
  }
}
