// Shift-JIS text onto a 24-bit raster with one of the game's faces, as a canvas draws it over a clear brush.
#pragma once

#include <string>
#include <string_view>

#include "platform/Pixel24.h"
#include "platform/Raster.h"

// The font a canvas draws with: face name (Shift-JIS), height in pixels, bold or not, colour.
struct TextFont {
  std::string Name;
  int Height;
  bool Bold;
  Pixel24 Colour;
};

// Called by canvases: draws text with (x, y) the top-left corner of its first character cell. Only glyph
// pixels are touched; each is blended toward the colour by its coverage (bilevel glyphs simply set it).
// Nothing is drawn for heights outside 1..kMaxTextHeight or when the face's font is missing.
void DrawText(Raster& target, int x, int y, std::string_view text, const TextFont& font);

// Called by canvases that fill the text's background: the total pen advance of text, in pixels.
int TextWidth(std::string_view text, const TextFont& font);
