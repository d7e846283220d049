/*
 * Keeps a fixed cache of rendered card faces keyed by name and level. CardImageFor returns a
 * matching entry, or has RenderCardImage repaint one whose key no existing board card uses.
 * PrepareCardImages must run first to give every entry a card-sized bitmap with its font set. The
 * colour comes from the card's kind, shaded as a diagonal gradient, with the name and a level
 * label above level 1.
 */
#include "view/CardImages.h"

#include <cstdio>
#include <string_view>

#include "engine/Assert.h"
#include "view/BoardState.h"
#include "view/Fonts.h"
#include "view/PixelEffects.h"

namespace {

// How much of the shade v a face byte takes.
enum class Share { Full, Half, None };

struct TFaceStyle {
  std::string_view Kind;  // empty: every other kind, the items
  Share Red;
  Share Green;
  Share Blue;
  TPixel Text;
};

// Situations are yellow, threats blue, story cards green, items grey.
constexpr TFaceStyle kFaceStyles[] = {
    {kKindSituation, Share::Full, Share::Full, Share::None, MakePixel(128, 128, 0)},
    {kKindThreat, Share::Half, Share::Half, Share::Full, MakePixel(0, 0, 128)},
    {kKindStory, Share::Half, Share::Full, Share::Half, MakePixel(0, 128, 0)},
    {{}, Share::Full, Share::Full, Share::Full, MakePixel(63, 63, 63)},
};

constexpr int kNameHeight = 55;
constexpr int kLabelHeight = 25;

const TFaceStyle& StyleOf(const TCard& card) {
  // The first match wins, and an empty Kind matches every card, so the catch-all entry must stay
  // last.
  for (const TFaceStyle& style : kFaceStyles)
    if (style.Kind.empty() || card.Kind == style.Kind) return style;
  return kFaceStyles[std::size(kFaceStyles) - 1];
}

std::uint8_t Shade(Share share, int v) {
  switch (share) {
    case Share::Full:
      return static_cast<std::uint8_t>(v);
    case Share::Half:
      return static_cast<std::uint8_t>(v / 2);
    case Share::None:
      break;
  }
  return 0;
}

// Light at the top-left, about 32 steps darker toward the bottom-right.
void PaintFace(TDrelBitmap& image, const TFaceStyle& style, const TCardRect& rect) {
  const int span = RectWidth(rect) + RectHeight(rect);
  DREL_ASSERT(span > 0, "UnitPaint");
  for (int y = 0; y < image.Height(); ++y) {
    TPixelRow row = image.Pixels[static_cast<std::size_t>(y)];
    for (int x = 0; x < image.Width(); ++x) {
      // x+y runs up to about span, so v falls about 32 from 240 across the face; with span 200, a
      // pixel at x+y = 100 gets 240 - 16 = 224.
      const int v = 240 - (x + y) * 32 / span;
      // The braces fill the pixel blue first, then green, then red.
      row[x] = {Shade(style.Blue, v), Shade(style.Green, v), Shade(style.Red, v)};
    }
  }
}

// Level 1 has no label; two-digit levels start further left.
void DrawLevelLabel(TDrelBitmap& image, std::int32_t level) {
  DREL_ASSERT(level >= 0 && level <= 99, "UnitPaint");
  if (level == 1) return;
  char label[8];
  std::snprintf(label, sizeof label, "v%d", static_cast<int>(level));
  image.SetFontHeight(kLabelHeight);
  image.TextOut(level >= 10 ? 20 : 34, 82, label);
}

bool SameKey(const TCardImage& entry, const TCard& card) {
  return card.Name == std::string_view(entry.Name) && card.Level == entry.Level;
}

bool NeededOnBoard(const TCardImage& entry) {
  for (const TCard* card : Slots)
    if (IsSet(card->Exists) && SameKey(entry, *card)) return true;
  return false;
}

TCardImage* FindEntry(TCardImageCache& cache, const TCard& card) {
  for (TCardImage& entry : cache)
    if (SameKey(entry, card)) return &entry;
  return nullptr;
}

}  // namespace

void PrepareCardImages(TCardImageCache& cache) {
  for (TCardImage& entry : cache) {
    entry.Name.clear();
    entry.Level = 0;
    entry.Image = std::make_unique<TDrelBitmap>();
    TDrelBitmap& image = *entry.Image;
    image.SetSize(kCardWidth, kCardHeight);
    image.SetFontName(kGothicFont);
    image.SetFontStyle(FontBold);
    image.SetFontColor(MakePixel(64, 64, 64));
    image.SetBrushClear();
    image.SetHalo(true);
  }
}

TCardImage& RenderCardImage(TCardImageCache& cache, const TCard& card) {
  DREL_ASSERT(IsSet(card.Exists), "UnitPaint");
  TCardImage* chosen = nullptr;
  for (TCardImage& entry : cache) {
    // An entry is reused only when no existing card in Slots carries its name and level, so images
    // still shown on the board are not overwritten.
    if (!NeededOnBoard(entry)) {
      chosen = &entry;
      break;
    }
  }
  // At most 16 other cards share the board with this one.
  DREL_ASSERT(chosen != nullptr, "UnitPaint");
  // The key is set before painting, so a later FindEntry for this name and level returns this
  // image.
  chosen->Name = card.Name.view();
  chosen->Level = card.Level;
  TDrelBitmap& image = *chosen->Image;
  const TFaceStyle& style = StyleOf(card);
  PaintFace(image, style, card.Rect);
  image.SetFontName(kGothicFont);
  image.SetFontHeight(kNameHeight);
  image.SetFontColor(style.Text);
  image.TextOut(5, 27, chosen->Name);
  DrawLevelLabel(image, card.Level);
  return *chosen;
}

const TDrelBitmap& CardImageFor(TCardImageCache& cache, const TCard& card) {
  TCardImage* entry = FindEntry(cache, card);
  // A miss renders once; later draws reuse the image until another card takes the entry.
  if (entry == nullptr) entry = &RenderCardImage(cache, card);
  return *entry->Image;
}
