// Small operations on one card that need nothing of the game in progress.
#pragma once

#include "cards/CardRecord.h"

// True for the cards the player can use or hold: 使うと, 抱えると, ジョブ, 刀.
bool IsItemKind(const TCard& card);
// Rewrites a threat's text with its enemy's status after a strike.
void RefreshFoeText(TCard& card);
// Exchanges two whole records, rectangles included.
void SwapCards(TCard& a, TCard& b);
