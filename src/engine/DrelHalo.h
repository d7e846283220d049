// The halo of drawn text: a soft one-pixel rim in the text's own colour around every glyph.
#pragma once

#include "engine/DrelBmp.h"

// Called by TDrelBitmap::TextOut after it drew text at (x, y) whose estimated right edge is right, and drew the
// same text in white on black into mask (the bitmap's HaloMask, of the bitmap's size). Every pixel of the
// scan area (one pixel around the text's estimated box, clipped to the bitmap) that the mask does not show
// fully covered is pulled a quarter of the way toward bitmap.FontColor once for each neighbour (above, below,
// left, right, inside the bitmap) that the mask shows covered at all.
void HaloPass(TDrelBitmap& bitmap, const TDrelBitmap& mask, int x, int y, int right);
