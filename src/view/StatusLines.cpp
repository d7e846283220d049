/*
 * Builds the text and colour of the upper and lower status lines from the mouse, drag and hover
 * state and the game state. DrawStatusLine tints the band and writes the text. The pair of colour
 * and text is the memo key, so an unchanged line is restored with a single copy.
 */
#include "view/StatusLines.h"

#include "cards/CardOperations.h"
#include "cards/Character.h"
#include "game/GameState.h"
#include "game/StageTexts.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"
#include "view/BoardState.h"
#include "view/Fonts.h"
#include "view/PixelEffects.h"

namespace {

constexpr int kStatusFontHeight = 16;

template <std::size_t N>
std::string Text(const ShortString<N>& field) {
  // Turns the fixed-size field into an ordinary string through its view.
  return std::string(field.view());
}

}  // namespace

TStatusLine CardLine(const TCard& card) {
  std::string text = Text(card.Caption) + "【"_sj + Text(card.Kind) + "】"_sj + Text(card.Text);
  // Cards in the hand are paid for already.
  if (!IsHandSlot(&card) && IsItemKind(card)) text += " (" + std::to_string(card.Price) + "銭)"_sj;
  // Card lines are always red.
  return {text, PixelRed};
}

TStatusLine RoadLine() {
  // In a battle the road line gives way to the enemy, shown in blue.
  if (InBattle) return {CharacterStatusText(GameState.Current.Foe), PixelBlue};
  const int stage = GameState.Stage;
  // With step 12 in a stage that ends at 40, the line ends in " [12/40歩]".
  return {StageName(stage) + "／"_sj + StageTitle(stage) + " [" + std::to_string(GameState.Step) + "/" +
              std::to_string(StageEnd(stage)) + "歩]"_sj,
          PixelBlack};
}

TStatusLine LowerStatusLine() {
  // The checks run in this order: the dragged card, then a hovered hand card, then the mouse over
  // the companion picture, and otherwise the player.
  if (DragCard != nullptr) return CardLine(*DragCard);
  if (HoverCard != nullptr && IsHandSlot(HoverCard)) return CardLine(*HoverCard);
  if (Contains(kPictureRect, MouseX, MouseY)) return {CompanionLine(GameState.Stage), PixelBlack};
  return {CharacterStatusText(GameState.Player), PixelBlack};
}

TStatusLine UpperStatusLine() {
  // A hovered card outside the hand shows here only while nothing is dragged, because a drag takes
  // the lower line instead.
  if (DragCard == nullptr && HoverCard != nullptr && !IsHandSlot(HoverCard)) return CardLine(*HoverCard);
  return RoadLine();
}

void DrawStatusLine(TDrelBitmap& backBuffer, const TCardRect& band, const TStatusLine& line, TRegionMemo& memo) {
  TDrawingKey key;
  // The colour is part of the key because both the tint and the text depend on it.
  key.AddNumber(PixelToColor(line.Colour));
  key.AddText(line.Text);
  if (memo.Restore(backBuffer, key)) return;
  TintStatusBand(backBuffer, band, line.Colour);
  backBuffer.SetFontName(kGothicFont);
  backBuffer.SetFontHeight(kStatusFontHeight);
  backBuffer.SetFontColor(line.Colour);
  // The text starts 18 pixels in from the band's left edge and 2 pixels below its top.
  backBuffer.TextOut(band.Left + 18, band.Top + 2, line.Text);
  memo.Remember(backBuffer, key);
}
