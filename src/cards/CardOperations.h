// Small operations on one card. Every change that may touch the hand recalculates the player's
// values, wherever the card lies.
#pragma once

#include <cstdint>

#include "cards/CardRecord.h"

// True for the cards the player can use or hold: 使うと, 抱えると, ジョブ, 刀.
bool IsItemKind(const TCard& card);

// Rewrites a threat's text with its enemy's status after a strike.
void RefreshFoeText(TCard& card);

// Rebuilds the card from its name at the new level (at most 9), keeping its place on the screen.
void SetCardLevel(TCard& card, std::int32_t level);
// Copies source over card but keeps card's rectangle.
void ReplaceCard(TCard& card, const TCard& source);
// Empties the slot but leaves the record, so that RestoreCard can bring the card back.
void RemoveCard(TCard& card);
void RestoreCard(TCard& card);
// Exchanges two whole records, rectangles included.
void SwapCards(TCard& a, TCard& b);
