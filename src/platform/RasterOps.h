// Rectangle work on 24-bit rasters: fills, the four raster copies and the two-colour mask.
#pragma once

#include "platform/Pixel24.h"
#include "platform/Raster.h"

// A rectangle in pixels; Right and Bottom are exclusive.
struct PixelRect {
  int Left;
  int Top;
  int Right;
  int Bottom;
};

// How a copy combines each source byte s with the target byte t.
enum class RasterOp {
  Copy,    // t := s
  And,     // t := t AND s
  Or,      // t := t OR s
  AndNot,  // t := t AND (NOT s)
};

// Called by canvases to fill a rectangle with one colour; the rectangle is clipped to the raster.
void FillRect(Raster& target, PixelRect rect, Pixel24 colour);

// Called by sprite drawing and screen composition: combines sourceRect of the source into the target with
// the rectangle's top-left corner at (x, y), byte by byte. Clipped to both rasters: no byte outside either
// is read or written.
void CopyRect(Raster& target, int x, int y, const Raster& source, PixelRect sourceRect, RasterOp op);

// Called by the above for the common case: the whole source with its top-left corner at (x, y).
void CopyRaster(Raster& target, int x, int y, const Raster& source, RasterOp op);

// Called when a sprite gets its mask: white where the source equals key, black everywhere else.
Raster TwoColourMask(const Raster& source, Pixel24 key);
