#include "cards/CardOperations.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/SpecialUses.h"
#include "platform/SjisLiteral.h"

namespace {

// The highest road slot holding an ordinary card (not the gate), or 0.
int LastOrdinaryRoadSlot() {
  for (int slot = kRoadSize - 1; slot >= 0; --slot) {
    const TCard& card = GameState.Road[slot];
    if (IsSet(card.Exists) && card.Name.view() != "門"_sj) return slot;
  }
  return 0;
}

}  // namespace

void Reversal() {
  PlayOnce("dat\\ヘンテコの魔法.wav"_sj);
  AddMessage("ヘンテコ～ッ"_sj);
  const int last = LastOrdinaryRoadSlot();
  // Whole records change places, so every card glides from where it lay to its new home.
  for (int i = 0; i < last - i; ++i) SwapCards(GameState.Road[i], GameState.Road[last - i]);
}
