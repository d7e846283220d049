// What the player does on the board: go forward, act on the card underfoot, use a hand card, and
// throw a hand card to voz. Every outcome is a sound and a line of the message log.
#pragma once

#include "cards/CardRecord.h"

// A click on the board that hits no card: one strike of a running fight, the situation underfoot
// striking, or one step forward.
void Advance();
// A click on the card underfoot: open a door, take the gate, or take the card into the hand.
void ActOnCurrent();
// A double click on a hand card.
void UseHandCard(TCard& card);
// The hand card is one a use carries out (a captured enemy aside, which fights or is thrown in):
// use cards, situations, jobs, and of the held cards the heart and the gem.
bool IsUsable(const TCard& card);
// A hand card dropped on voz: discarded, or upgraded while voz is plasma.
void BinHandCard(TCard& card);

// One step: the road moves up, a new card enters at its far end, and crossing a stage's end
// raises the stage. Tells whether a new stage was reached. Also taken by the leap.
void StepForward(bool& reachedStage);
// Says what lies underfoot now; an enemy starts a battle.
void AnnounceCurrent();
