// What using a card costs, and the cards that using one makes.
#pragma once

#include "cards/CardRecord.h"

// Uses up one use: the last one removes the card, any other lowers its level by one.
void ConsumeOne(TCard& card);
// Undoes ConsumeOne: a removed card comes back, any other rises one level.
void RefundOne(TCard& card);
// Puts a new card into the highest empty hand slot, starting where the card being used lies. With
// the hand full nothing changes but the complaint.
void GenerateCard(const TCard& user, const TCard& newCard);
