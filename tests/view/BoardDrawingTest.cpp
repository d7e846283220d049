/*
 * Checks what DrawBoard puts in the back buffer and on the surface. It covers cards gliding home,
 * the drawing order of resting, moving and dragged cards, the hover highlight, the one-drawing
 * flashes and the red tint of death. It also covers the companion picture, the tinted status bands
 * and their texts, and status-line pixels that are remembered between drawings. Most checks
 * compare a screen pixel from At with the pixel at the same place in the card's cached face,
 * either as it is or passed through Highlighted. Put places a card in a slot. MouseAt and the
 * DragCard, HoverCard, InBattle and Dead globals set the scene before each DrawBoard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/CardOperations.h"
#include "cards/Character.h"
#include "game/Flashes.h"
#include "game/StageTexts.h"
#include "platform/SjisLiteral.h"
#include "view/CardImages.h"
#include "view/Layout.h"
#include "view/StatusLines.h"
#include "view/ViewFixture.h"

namespace {

class BoardDrawing_ : public ViewTest {
 protected:
  // The cached face of a card, as the board copies it.
  static const TDrelBitmap& ImageOf(const TCard& card) { return CardImageFor(Pictures().CardImages, card); }
  // Turns screen coordinates into face coordinates by subtracting the card's top-left corner. It
  // is only meaningful for a point inside card.Rect, because the bitmap is indexed without any
  // bounds check.
  static TPixel FaceAt(const TCard& card, int x, int y) {
    return ImageOf(card).Pixels[static_cast<std::size_t>(y - card.Rect.Top)][x - card.Rect.Left];
  }
  // Flattens the back buffer row by row, so element i lies at (i % width, i / width). The tests
  // below take the width as 600.
  static std::vector<TPixel> Frame() {
    const TDrelBitmap& back = BackBuffer();
    std::vector<TPixel> pixels;
    for (int y = 0; y < back.Height(); ++y) pixels.insert(pixels.end(), back.Pixels[y], back.Pixels[y] + back.Width());
    return pixels;
  }
  static void MouseAt(int x, int y) {
    MouseX = x;
    MouseY = y;
  }
};

// Red is forced to 255 and the other two channels lose an eighth, using integer division. For
// example, a yellow face pixel (240, 240, 0) becomes (255, 210, 0), the value checked for the inn
// below.
TPixel Highlighted(TPixel p) { return MakePixel(255, p.Green * 7 / 8, p.Blue * 7 / 8); }

}  // namespace

// Each drawing moves a card a fifth of its remaining distance, rounded away from zero, so every
// step moves at least one pixel. Vertically the steps are 335/5 = 67, then 268/5 = 53.6 → 54
// (giving 121), then 214/5 = 42.8 → 43 (giving 164). The last five pixels go one per drawing.
TEST_F(BoardDrawing_, CardsGlideAFifthOfTheWayHomeAndArrive) {
  TCard& card = Put(8, "薬"_sj, 1);
  ResetCardRect(card);  // from the top-left corner to (5, 335)
  const std::vector<int> lefts = {1, 2, 3, 4, 5};
  const std::vector<int> tops = {67,  121, 164, 199, 227, 249, 267, 281, 292, 301, 308,
                                 314, 319, 323, 326, 328, 330, 331, 332, 333, 334, 335};
  for (std::size_t i = 0; i < tops.size(); ++i) {
    DrawBoard();
    // Horizontally the distance is only 5 px, so the card moves one pixel per drawing and stays at
    // 5 from the fifth drawing on. Indices past the end of lefts are clamped to it.
    EXPECT_EQ(card.Rect.Left, lefts[std::min(i, lefts.size() - 1)]) << i;
    EXPECT_EQ(card.Rect.Top, tops[i]) << i;
    EXPECT_EQ(card.Rect.Right, card.Rect.Left + 65);
    EXPECT_EQ(card.Rect.Bottom, card.Rect.Top + 110);
    // drawn where it now is
    EXPECT_EQ(At(card.Rect.Left + 64, card.Rect.Top + 109), FaceAt(card, card.Rect.Left + 64, card.Rect.Top + 109));
  }
  // From the right edge, as a new road card enters.
  TCard& entering = Put(6, "犬"_sj, 1);
  // Leftward moves round the same way: 150/5 = 30 gives 575, and 96/5 = 19.2 → 20 gives 531. The
  // repeated 455 at the end shows that the card stays put once home.
  entering.Rect = {605, 5, 670, 115};
  const std::vector<int> entry = {575, 551, 531, 515, 503, 493, 485, 479, 474, 470,
                                  467, 464, 462, 460, 459, 458, 457, 456, 455, 455};
  for (int left : entry) {
    DrawBoard();
    EXPECT_EQ(entering.Rect.Left, left);
  }
}

TEST_F(BoardDrawing_, TheDraggedCardStaysWhereTheMouseHoldsIt) {
  TCard& card = Put(9, "剣"_sj, 1);
  card.Rect = {200, 250, 265, 360};
  DragCard = &card;
  DrawBoard();
  EXPECT_EQ(card.Rect.Left, 200);
  EXPECT_EQ(card.Rect.Top, 250);
}

// The moving card goes from 140 toward 5 by 135/5 = 27, landing at 113. It then covers columns
// 113–177, which overlaps the resting card's 80–144 at x = 130.
TEST_F(BoardDrawing_, MovingCardsLieOverRestingOnesAndTheDraggedCardOverAll) {
  TCard& resting = Put(9, "犬"_sj, 1);  // a threat: blue
  TCard& moving = Put(8, "薬"_sj, 1);   // an item: grey; slot 8 comes first in slot order
  moving.Rect = {140, 335, 205, 445};  // gliding home to (5, 335) over the resting card at (80, 335)
  DrawBoard();
  ASSERT_EQ(moving.Rect.Left, 113);
  EXPECT_EQ(At(130, 400), FaceAt(moving, 130, 400));
  EXPECT_NE(At(130, 400), FaceAt(resting, 130, 400));

  TCard& dragged = Put(10, "穴"_sj, 1);  // a situation: yellow
  dragged.Rect = {60, 380, 125, 490};
  DragCard = &dragged;
  moving.Rect = {140, 335, 205, 445};
  DrawBoard();
  // The dragged card is drawn highlighted. At x = 130 it no longer covers anything, since its
  // right edge of 125 is exclusive, so the moving card shows there.
  EXPECT_EQ(At(120, 400), Highlighted(FaceAt(dragged, 120, 400)));
  EXPECT_EQ(At(130, 400), FaceAt(moving, 130, 400));
}

// HoverCard is set by DrawBoard itself from the mouse position. The point (155, 5) is the road
// card's top-left pixel, which is face pixel (0, 0).
TEST_F(BoardDrawing_, TheCardUnderTheMouseGlowsRedUnlessACardIsDragged) {
  TCard& road = Put(2, "宿"_sj, 1);
  TCard& hand = Put(12, "盾"_sj, 1);
  MouseAt(160, 50);
  DrawBoard();
  EXPECT_EQ(HoverCard, &road);
  EXPECT_EQ(At(155, 5), Highlighted(FaceAt(road, 155, 5)));
  EXPECT_EQ(At(155, 5), MakePixel(255, 210, 0));
  EXPECT_EQ(At(305, 335), FaceAt(hand, 305, 335));

  // While a card is dragged, the road card under the mouse loses its highlight, and the dragged
  // hand card is the one drawn highlighted.
  DragCard = &hand;
  DrawBoard();
  EXPECT_EQ(At(155, 5), FaceAt(road, 155, 5));
  EXPECT_EQ(At(305, 335), Highlighted(FaceAt(hand, 305, 335)));
}

// The first DrawBoard lets the mouse settle on the road card before the flashes are set. Only the
// drawing right after the flashes shows the black blocks, and the drawing after that brings back
// the faces and the hover highlight.
TEST_F(BoardDrawing_, StruckCardsShowAsBlackBlocksForOneDrawing) {
  TCard& current = Put(16, "狼"_sj, 2);
  TCard& road = Put(0, "犬"_sj, 1);
  MouseAt(20, 20);
  DrawBoard();
  FlashCurrentCard();
  FlashHit(road.Foe);
  DrawBoard();
  for (const TCard* card : {&current, &road})
    for (int y = card->Rect.Top; y < card->Rect.Bottom; y += 7)
      for (int x = card->Rect.Left; x < card->Rect.Right; x += 5) ASSERT_EQ(At(x, y), PixelBlack) << x << ", " << y;
  EXPECT_FALSE(FlashCurrent || FlashHover);
  DrawBoard();
  EXPECT_EQ(At(10, 175), FaceAt(current, 10, 175));
  EXPECT_EQ(At(10, 10), Highlighted(FaceAt(road, 10, 10)));
}

// DrawUntilRest lets all movement finish first, and NeedRedraw is cleared so that the flash is
// shown to be what sets it again. The white frame is copied to the surface only, as a single copy.
// The next drawing copies the board itself.
TEST_F(BoardDrawing_, AStrikeOnThePlayerShowsOneWhiteFrameThenTheBoard) {
  Put(16, "狼"_sj, 2);
  DrawUntilRest();
  const int frames = box_.FramesCopied();
  NeedRedraw = false;
  FlashHit(GameState.Player);
  DrawBoard();
  EXPECT_EQ(box_.FramesCopied(), frames + 1);
  const Raster& shown = box_.Surface();
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < 600; ++x) ASSERT_EQ(shown.Row(y)[x], PixelWhite) << x << ", " << y;
  EXPECT_TRUE(NeedRedraw);
  EXPECT_FALSE(FlashScreen);
  DrawBoard();
  EXPECT_EQ(box_.FramesCopied(), frames + 2);
  EXPECT_EQ(box_.Surface().Row(175)[10], At(10, 175));
  EXPECT_NE(At(10, 175), PixelWhite);
}

// Death leaves green and blue untouched and sets red to 255 across the whole frame, the
// highlighted hand card included.
TEST_F(BoardDrawing_, TheDeadSeeEverythingThroughRed) {
  Put(16, "狼"_sj, 2);
  Put(8, "薬"_sj, 1);
  MouseAt(10, 340);
  DrawUntilRest();
  const std::vector<TPixel> alive = Frame();
  Dead = true;
  DrawBoard();
  const std::vector<TPixel> dead = Frame();
  ASSERT_EQ(dead.size(), alive.size());
  for (std::size_t i = 0; i < dead.size(); ++i)
    ASSERT_EQ(dead[i], MakePixel(255, alive[i].Green, alive[i].Blue)) << i % 600 << ", " << i / 600;
}

// The picture index works as dragOver + 2 × upgrade. The picture begins at column 531, so a card
// whose exclusive right edge is 531 only touches it, while one ending at 532 covers its column 0.
// For that reason the check starts at x = 1. Where the mask is white, the background shows
// through.
TEST_F(BoardDrawing_, TheCompanionShowsWhatIsAboutToHappen) {
  struct Case {
    bool dragOver;
    bool upgrade;
    int picture;
  };
  const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
  for (const Case& c : cases) {
    TCard& card = Put(8, "薬"_sj, 1);
    // overlapping the picture by its first column only
    card.Rect = c.dragOver ? TCardRect{467, 100, 532, 210} : TCardRect{466, 100, 531, 210};
    DragCard = &card;
    GameState.Upgrade = c.upgrade ? 1 : 0;
    DrawBoard();
    const TDrelBitmap& companion = *Pictures().CompanionPictures[static_cast<std::size_t>(c.picture)];
    for (int y = 0; y < 64; ++y) {
      for (int x = 1; x < 64; ++x) {
        const bool transparent = companion.Mask->Pixels[y][x] == PixelWhite;
        const TPixel expected = transparent ? BackgroundAt(531 + x, 150 + y) : companion.Pixels[y][x];
        ASSERT_EQ(At(531 + x, 150 + y), expected) << c.picture << ": " << x << ", " << y;
      }
    }
  }
}

// Each channel becomes (3b + 3c/4 + 64)/4. For example, background 200 and red 255 give (600 + 191
// + 64)/4 = 213. The upper band covers rows 120–139 and the lower band rows 310–329, both sampled
// at column 3.
TEST_F(BoardDrawing_, StatusBandsAreTintedTowardTheirTextColour) {
  const TCard& road = Put(3, "薬"_sj, 2);
  MouseAt(240, 50);  // an item on the road: the upper line is red
  DrawBoard();
  ASSERT_EQ(HoverCard, &road);
  auto tinted = [](TPixel b, TPixel c) {
    return MakePixel((3 * b.Red + 3 * c.Red / 4 + 64) / 4, (3 * b.Green + 3 * c.Green / 4 + 64) / 4,
                     (3 * b.Blue + 3 * c.Blue / 4 + 64) / 4);
  };
  for (int y = 120; y < 140; ++y) EXPECT_EQ(At(3, y), tinted(BackgroundAt(3, y), PixelRed)) << y;
  for (int y = 310; y < 330; ++y) EXPECT_EQ(At(3, y), tinted(BackgroundAt(3, y), PixelBlack)) << y;
  // In battle, with the mouse over no card, the upper band takes the blue of the foe's line.
  InBattle = true;
  Put(16, "犬"_sj, 1);
  MouseAt(300, 250);
  DrawBoard();
  for (int y = 120; y < 140; ++y) EXPECT_EQ(At(3, y), tinted(BackgroundAt(3, y), PixelBlue)) << y;
}

TEST_F(BoardDrawing_, StatusLineTexts) {
  TCard& roadItem = Put(0, "薬"_sj, 2);
  TCard& roadThreat = Put(1, "犬"_sj, 1);
  TCard& handItem = Put(8, "薬"_sj, 2);
  // Stage 0 at step -8 gives the exact road text expected below. Only the road item's line has the
  // price suffix; the hand item's line and the threat's line do not.
  GameState.Stage = 0;
  GameState.Step = -8;
  EXPECT_EQ(Utf8(CardLine(roadItem).Text), Utf8(std::string(roadItem.Caption.view()) + "【使うと】ＨＰが6回復 ("_sj +
                                                std::to_string(roadItem.Price) + "銭)"_sj));
  EXPECT_EQ(CardLine(roadItem).Colour, PixelRed);
  EXPECT_EQ(Utf8(CardLine(handItem).Text), Utf8(std::string(handItem.Caption.view()) + "【使うと】ＨＰが6回復"_sj));
  EXPECT_EQ(Utf8(CardLine(roadThreat).Text).find("銭)"_sj), std::string::npos);
  EXPECT_EQ(Utf8(RoadLine().Text), Utf8("Stage0／仕方ないから歩き出す [-8/0歩]"_sj));
  EXPECT_EQ(RoadLine().Colour, PixelBlack);

  struct Case {
    const char* what;
    int mouseX, mouseY;
    bool drag;
    bool battle;
    std::string lower;
    std::string upper;
  };
  // The player's text is taken before Put(16, …) brings the foe, and the foe's text after it.
  const std::string player = Utf8(CharacterStatusText(GameState.Player));
  const std::string road = Utf8("Stage0／仕方ないから歩き出す [-8/0歩]"_sj);
  Put(16, "狼"_sj, 1);
  const std::string foe = Utf8(CharacterStatusText(GameState.Current.Foe));
  const Case cases[] = {
      {"nothing", 300, 250, false, false, player, road},
      {"companion", 540, 160, false, false, Utf8(CompanionLine(0)), road},
      {"hand card", 10, 340, false, false, Utf8(CardLine(handItem).Text), road},
      {"road card", 10, 10, false, false, player, Utf8(CardLine(roadItem).Text)},
      {"drag over road", 10, 10, true, false, Utf8(CardLine(handItem).Text), road},
      {"battle", 300, 250, false, true, player, foe},
  };
  // HoverCard is set from FindCard directly rather than by drawing, so the two lines are checked
  // as pure functions of the state. The lower line shows the hovered hand card, the companion or
  // the player; the upper line shows the road, the hovered road card or the foe. While a hand card
  // is dragged over the road, the lower line shows the dragged card.
  for (const Case& c : cases) {
    MouseAt(c.mouseX, c.mouseY);
    HoverCard = FindCard(false);
    DragCard = c.drag ? &handItem : nullptr;
    InBattle = c.battle;
    EXPECT_EQ(Utf8(LowerStatusLine().Text), c.lower) << c.what;
    EXPECT_EQ(Utf8(UpperStatusLine().Text), c.upper) << c.what;
  }
  EXPECT_EQ(UpperStatusLine().Colour, PixelBlue);
}

// The frames for the three mouse positions differ. Going back to the first position must reproduce
// its frame exactly, so the remembered lines are not left stale.
TEST_F(BoardDrawing_, TheLogAndStatusLinesRememberedGiveTheSamePixelsAsDrawnAfresh) {
  Put(16, "狼"_sj, 2);
  Put(8, "薬"_sj, 2);
  Put(9, "剣"_sj, 1);
  Put(3, "宿"_sj, 1);
  AddMessage("進みました。"_sj);
  AddMessage("狼が現れた！"_sj);
  MouseAt(10, 340);  // the hand card: its line below, the road above
  DrawUntilRest();
  const std::vector<TPixel> handHover = Frame();
  MouseAt(240, 50);  // the inn: the player below, the inn above
  DrawBoard();
  const std::vector<TPixel> roadHover = Frame();
  EXPECT_NE(roadHover, handHover);
  MouseAt(85, 340);  // another hand card: another red line below
  DrawBoard();
  const std::vector<TPixel> otherHand = Frame();
  // Rows 310–329 of a 600-pixel-wide frame make up the lower status band.
  const auto lowerBand = [](const std::vector<TPixel>& frame) {
    return std::vector<TPixel>(frame.begin() + 310 * 600, frame.begin() + 330 * 600);
  };
  EXPECT_NE(lowerBand(otherHand), lowerBand(handHover));
  MouseAt(10, 340);
  DrawBoard();
  EXPECT_EQ(Frame(), handHover);

  // Fresh pictures remember nothing: the same board drawn from scratch.
  std::string result;
  // Rebuilding the pictures discards everything remembered, so this proves that the remembered
  // pixels equal freshly drawn ones.
  BuildPictures(box_, result);
  ASSERT_EQ(Utf8(result), Utf8(kSuccess));
  MouseAt(10, 340);
  DrawBoard();
  EXPECT_EQ(Frame(), handHover);
  MouseAt(240, 50);
  DrawBoard();
  EXPECT_EQ(Frame(), roadHover);
}
