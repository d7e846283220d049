// The card image cache: every card face is painted once per (name, level) into one of 17 small
// images and then copied to the board. An entry is free again as soon as no card on the board
// shows its name at its level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cards/CardRecord.h"
#include "engine/DrelBmp.h"

inline constexpr int kCardImageCount = 17;  // one per card slot, so one is always free

struct TCardImage {
  std::string Name;  // the card name it shows; empty while unused
  std::int32_t Level = 0;
  std::unique_ptr<TDrelBitmap> Image;  // 65 x 110
};

using TCardImageCache = std::array<TCardImage, kCardImageCount>;

// Called when the pictures are built: empty entries with white images, bold haloed text over a
// clear brush.
void PrepareCardImages(TCardImageCache& cache);

// The image of a card, painted into a free entry first if no entry shows it yet.
const TDrelBitmap& CardImageFor(TCardImageCache& cache, const TCard& card);

// Paints the card into the first entry that no card on the board needs, and returns that entry.
TCardImage& RenderCardImage(TCardImageCache& cache, const TCard& card);
