// The road is made one step at a time: each step forward gets a card for the step eight places
// ahead, chosen by its stage and by chance.
#pragma once

#include <cstdint>

#include "cards/CardRecord.h"
#include "game/StageLists.h"

// Advances RoadEnd and fills the first empty road slot with the card of that step.
void GenerateNextRoadCard();
// Decides and builds the card of one step: the gate, a stage's door, a job, or a random card.
void FillRoadSlot(TCard& slot, std::int32_t step);
// Builds one entry of the list, chosen at random, into the slot. The merchant and the
// mathematician get every coin card one level higher.
void PlaceRandomCard(TCardList list, TCard& slot);
// Whether RoadEnd is a job step: 10p + 5 for a prime p.
bool IsJobStep();
// Whether step is one.
bool IsJobStepAt(std::int32_t step);
