// Using a card of the hand: heal, raise attack or defence for the step, activate money, hurt or
// weaken the enemy, leap, make cards, save, turn the road, or turn voz into plasma voz.
#pragma once

#include "cards/CardRecord.h"

// Carries out card's use, with its sound and messages. Called for the kinds 使うと, 状況 and ジョブ
// and for the held cards 心 and 珠; any other name is a programming error.
void UseCard(TCard& card);
