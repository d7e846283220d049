// The halo of drawn text: a soft one-pixel rim in the text's own colour around every glyph.
#pragma once

#include "engine/DrelBmp.h"
#include "engine/HaloMemo.h"

// Called by TDrelBitmap::TextOut after it drew text at (x, y) whose estimated right edge is right, and drew the
// same text in white on black into mask (the bitmap's HaloMask, of the bitmap's size). Every pixel of the
// scan area (one pixel around the text's estimated box, clipped to the bitmap) that the mask does not show
// fully covered is pulled a quarter of the way toward bitmap.FontColor once for each neighbour (above, below,
// left, right, inside the bitmap) that the mask shows covered at all.
void HaloPass(TDrelBitmap& bitmap, const TDrelBitmap& mask, int x, int y, int right);

// The two halves of HaloPass: which pixels of the scan area the mask asks to pull, and how often (fontHeight
// is the text's), and the pulls themselves, made on the text at row y.
THaloDots HaloDots(const TDrelBitmap& mask, int x, int y, int right, int fontHeight);
void PullHalo(TDrelBitmap& bitmap, const THaloDots& dots, int y);
