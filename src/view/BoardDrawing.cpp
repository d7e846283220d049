#include <array>
#include <cstdint>

#include "game/Flashes.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "view/BoardState.h"
#include "view/Layout.h"
#include "view/MessageLogDrawing.h"
#include "view/Pictures.h"
#include "view/PixelEffects.h"
#include "view/StatusLines.h"
#include "view/UnitPaint.h"

namespace {

using TMovingMarks = std::array<bool, kSlotCount>;

// a fifth of the way home, rounding toward home so that every card arrives
std::int32_t GlideToward(std::int32_t home, std::int32_t position) {
  return static_cast<std::int32_t>(home + (static_cast<std::int64_t>(position) - home) * 4 / 5);
}

// Every card but the dragged one moves a fifth of the way to its home; the marks say which were
// still away from it.
TMovingMarks GlideCards() {
  TMovingMarks moving{};
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    TCard& card = *Slots[slot];
    if (&card == DragCard) continue;
    const TCardRect& home = HomeRects[slot];
    moving[slot] = card.Rect.Left != home.Left || card.Rect.Top != home.Top;
    card.Rect.Left = GlideToward(home.Left, card.Rect.Left);
    card.Rect.Top = GlideToward(home.Top, card.Rect.Top);
    card.Rect.Right = card.Rect.Left + kCardWidth;
    card.Rect.Bottom = card.Rect.Top + kCardHeight;
  }
  return moving;
}

// Holding a card over the bin, and being ready to upgrade, each change how voz looks.
void DrawCompanion(TPictures& pictures) {
  int index = DragCard != nullptr && Overlaps(DragCard->Rect, kPictureRect) ? 1 : 0;
  if (IsSet(GameState.Upgrade)) index += 2;
  pictures.CompanionPictures[static_cast<std::size_t>(index)]->DrawOn(*pictures.BackBuffer, kPictureRect.Left,
                                                                      kPictureRect.Top);
}

bool Flashed(const TCard& card) {
  return (&card == &GameState.Current && FlashCurrent) || (&card == HoverCard && FlashHover);
}

void DrawCard(TPictures& pictures, const TCard& card) {
  if (!IsSet(card.Exists)) return;
  TDrelBitmap& backBuffer = *pictures.BackBuffer;
  // A card struck this moment shows as a black block.
  if (Flashed(card)) {
    FillPixels(backBuffer, ClipToScreen(card.Rect), PixelBlack);
    return;
  }
  CardImageFor(pictures.CardImages, card).DrawOn(backBuffer, card.Rect.Left, card.Rect.Top);
  const TCard* highlighted = DragCard != nullptr ? DragCard : HoverCard;
  if (&card == highlighted) HighlightCard(backBuffer, ClipToScreen(card.Rect));
}

// Resting cards first, then the moving ones over them, and the dragged card over all.
void DrawCards(TPictures& pictures, const TMovingMarks& moving) {
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (Slots[slot] != DragCard && !moving[slot]) DrawCard(pictures, *Slots[slot]);
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (Slots[slot] != DragCard && moving[slot]) DrawCard(pictures, *Slots[slot]);
  if (DragCard != nullptr) DrawCard(pictures, *DragCard);
}

}  // namespace

void DrawBoard() {
  TPictures& pictures = Pictures();
  TDrelBitmap& backBuffer = *pictures.BackBuffer;
  const TMovingMarks moving = GlideCards();
  HoverCard = FindCard(false);  // the cards have moved
  DecayScroll();
  // A strike on the player whitens one whole frame; the board returns at the next tick.
  if (FlashScreen) {
    backBuffer.Fill(PixelWhite);
    ShowBackBuffer();
    ClearFlashes();
    NeedRedraw = true;
    return;
  }
  pictures.Background->DrawOn(backBuffer, 0, 0);
  DrawMessageLog(backBuffer, *pictures.Background, pictures.MessageLogMemo);
  DrawCompanion(pictures);
  // The log has given the status bands' rows back to the background.
  DrawStatusLine(backBuffer, kLowerStatusRect, LowerStatusLine(), pictures.LowerStatusMemo);
  DrawStatusLine(backBuffer, kUpperStatusRect, UpperStatusLine(), pictures.UpperStatusMemo);
  DrawCards(pictures, moving);
  if (Dead) ReddenAll(backBuffer);
  ShowBackBuffer();
  ClearFlashes();
}
