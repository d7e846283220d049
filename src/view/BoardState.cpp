/*
 * Defines the scene and input variables shared by the board's input and drawing, and the half-open
 * rectangle tests they build on. FindCard walks the slots from the highest down, so a higher slot
 * wins where rectangles overlap.
 */
#include "view/BoardState.h"

#include "game/Flashes.h"

bool InTitle = false;
bool InStory = false;
bool CloseHover = false;
int MouseX = -1;
int MouseY = -1;
TCard* HoverCard = nullptr;
TCard* DragCard = nullptr;
bool PictureHover = false;
bool NeedRedraw = false;
bool ClickLock = false;

bool Contains(const TCardRect& rect, int x, int y) {
  return rect.Left <= x && x < rect.Right && rect.Top <= y && y < rect.Bottom;
}

bool Overlaps(const TCardRect& a, const TCardRect& b) {
  return a.Right > b.Left && a.Bottom > b.Top && a.Left < b.Right && a.Top < b.Bottom;
}

void ResetBoardState() {
  HoverCard = nullptr;
  DragCard = nullptr;
  PictureHover = false;
  NeedRedraw = false;
  MouseX = -1;
  MouseY = -1;
  ClickLock = false;
  ClearFlashes();
}

TCard* FindCard(bool dropTarget) {
  for (int i = kSlotCount - 1; i >= 0; --i) {
    TCard* card = Slots[static_cast<std::size_t>(i)];
    if (card == DragCard) continue;
    if (dropTarget) {
      // Drop-target mode tests the slot's home instead of the card's current Rect, so a card still
      // gliding is found where it will rest.
      if (Contains(HomeRects[static_cast<std::size_t>(i)], MouseX, MouseY)) return card;
    } else if (IsSet(card->Exists) && Contains(card->Rect, MouseX, MouseY)) {
      return card;
    }
  }
  return nullptr;
}
