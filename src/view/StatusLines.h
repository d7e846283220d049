// The two status lines above and below the message log: what the mouse points at, the player, the
// companion, the enemy in a fight, or where on the road the player stands.
#pragma once

#include <string>

#include "cards/CardRecord.h"
#include "engine/DrelBmp.h"
#include "view/Layout.h"
#include "view/RegionMemo.h"

struct TStatusLine {
  std::string Text;
  TPixel Colour;
};

// A card's caption, kind and text, and its price where it could be bought.
TStatusLine CardLine(const TCard& card);
// The enemy while a battle is on, otherwise the stage, its title and the step.
TStatusLine RoadLine();
// The lower line: the dragged or pointed hand card, the companion, or the player.
TStatusLine LowerStatusLine();
// The upper line: the pointed card outside the hand, or the road.
TStatusLine UpperStatusLine();

// Tints the band toward the line's colour and writes the text on it. On the board the band shows
// only the background before, so the same line comes from memo.
void DrawStatusLine(TDrelBitmap& backBuffer, const TCardRect& band, const TStatusLine& line, TRegionMemo& memo);
