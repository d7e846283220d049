#include "platform/TextRenderer.h"

#include <algorithm>

#include "platform/FontCache.h"
#include "platform/FontFace.h"
#include "platform/FontMetrics.h"
#include "platform/SjisText.h"

namespace {

// Fixed-pitch faces advance by the character's bytes, as the game lays text out; proportional ones by the glyph.
int Advance(const FaceChoice& face, const GlyphImage& glyph, const SjisChar& ch, const TextFont& font) {
  if (!face.FixedPitch) return glyph.Advance;
  return static_cast<int>(ch.Bytes) * HalfWidthAdvance(font.Height) + (font.Bold ? kBoldExtraAdvance : 0);
}

// d += (c - d) * a / 255 for each byte: full coverage gives the colour exactly.
std::uint8_t Blend(std::uint8_t d, std::uint8_t c, int a) { return static_cast<std::uint8_t>(d + (c - d) * a / 255); }

void PlaceGlyph(Raster& target, int left, int top, const GlyphImage& glyph, Pixel24 colour) {
  int firstRow = std::max(0, -top);
  int lastRow = std::min(glyph.Rows, target.Height() - top);
  int firstColumn = std::max(0, -left);
  int lastColumn = std::min(glyph.Width, target.Width() - left);
  for (int gy = firstRow; gy < lastRow; ++gy) {
    const std::uint8_t* coverage = glyph.Coverage.data() + static_cast<std::size_t>(gy) * glyph.Width;
    Pixel24* row = target.Row(top + gy);
    for (int gx = firstColumn; gx < lastColumn; ++gx) {
      int a = coverage[gx];
      if (a == 0) continue;
      Pixel24& p = row[left + gx];
      p = {Blend(p.Blue, colour.Blue, a), Blend(p.Green, colour.Green, a), Blend(p.Red, colour.Red, a)};
    }
  }
}

// Calls visit(glyph, penX) for each character of text; returns the pen advance of the whole text.
template <typename Visit>
int WalkText(std::string_view text, const TextFont& font, Visit visit) {
  if (font.Height < 1 || font.Height > kMaxTextHeight) return 0;
  FontCache& cache = FontCache::Shared();
  int faceIndex = cache.FaceFor(font.Name);
  if (faceIndex < 0) return 0;
  const FaceChoice& face = GameFaces()[static_cast<std::size_t>(faceIndex)];
  int pen = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    SjisChar ch = DecodeSjisChar(text, pos);
    const GlyphImage& glyph = cache.Glyph(faceIndex, font.Height, font.Bold, ch.Code);
    visit(glyph, pen);
    pen += Advance(face, glyph, ch, font);
    pos += ch.Bytes;
  }
  return pen;
}

}  // namespace

void DrawText(Raster& target, int x, int y, std::string_view text, const TextFont& font) {
  int baseline = y + CellAscent(font.Height);
  WalkText(text, font, [&](const GlyphImage& glyph, int pen) {
    PlaceGlyph(target, x + pen + glyph.Left, baseline - glyph.Top, glyph, font.Colour);
  });
}

int TextWidth(std::string_view text, const TextFont& font) {
  return WalkText(text, font, [](const GlyphImage&, int) {});
}
