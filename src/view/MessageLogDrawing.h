// The message log at the centre of the board: the lines that can still be seen, rising as the
// scroll decays, the latest batch black and the older lines grey, fading out at the top and bottom.
#pragma once

#include "engine/DrelBmp.h"
#include "view/RegionMemo.h"

// Called by the board drawing after the scroll has decayed for this drawing. The log's area shows
// only its own drawing over the background, so the same lines at the same place come from memo.
void DrawMessageLog(TDrelBitmap& backBuffer, const TDrelBitmap& background, TRegionMemo& memo);

// The log's edges against the background: hidden above row 166 and from row 284, fading over the
// six rows inside each edge.
void FadeLogEdges(TDrelBitmap& backBuffer, const TDrelBitmap& background);
