// Changes to one card of the game in progress. Every change that may touch the hand recalculates
// the player's values, wherever the card lies.
#pragma once

#include <cstdint>

#include "cards/CardRecord.h"

// Rebuilds the card from its name at the new level (at most 9), keeping its place on the screen.
void SetCardLevel(TCard& card, std::int32_t level);
// Copies source over card but keeps card's rectangle.
void ReplaceCard(TCard& card, const TCard& source);
// Empties the slot but leaves the record, so that RestoreCard can bring the card back.
void RemoveCard(TCard& card);
void RestoreCard(TCard& card);
