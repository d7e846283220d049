#include "shell/Input.h"

#include "cards/CardOperations.h"
#include "game/BoardActions.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/NewGame.h"
#include "shell/Scenes.h"
#include "story/UnitStory.h"
#include "view/BoardState.h"

namespace {

void StoryWindowClick(bool doubleClick) {
  if (doubleClick) return;
  // Once the gate is taken the ending cannot be closed; every click tells more.
  if (!Cleared && Contains(kCloseButtonRect, MouseX, MouseY))
    SetScene(kSceneMain);
  else
    StoryClick();
}

void BoardClick(bool doubleClick) {
  // One click action per tick.
  if (ClickLock) return;
  ClickLock = true;
  if (Dead) {
    SetScene(kSceneTitle);
    return;
  }
  if (HoverCard == nullptr) {
    if (Contains(kPictureRect, MouseX, MouseY)) return;
    Advance();
    NeedRedraw = true;
  } else if (HoverCard == &GameState.Current) {
    ActOnCurrent();
    NeedRedraw = true;
  } else if (!IsHandSlot(HoverCard)) {
    return;
  } else if (doubleClick) {
    UseHandCard(*HoverCard);
    NeedRedraw = true;
  } else {
    // Picking a card up is no action: the double click that may follow still counts.
    DragCard = HoverCard;
    ClickLock = false;
    NeedRedraw = true;
  }
}

void MoveRect(TCardRect& rect, int dx, int dy) {
  rect.Left += dx;
  rect.Right += dx;
  rect.Top += dy;
  rect.Bottom += dy;
}

}  // namespace

void HandleClick(bool doubleClick) {
  if (InTitle) {
    // The title's click takes no lock: a double click goes on into the board.
    SetScene(kSceneMain);
    ResetMessages();
    StartGame();
  } else if (InStory) {
    StoryWindowClick(doubleClick);
  } else {
    BoardClick(doubleClick);
    OpenRequestedStory();
  }
}

void HandleMouseMove(int x, int y) {
  const int dx = x - MouseX;
  const int dy = y - MouseY;
  MouseX = x;
  MouseY = y;
  if (InTitle) return;
  if (InStory) {
    const bool onClose = Contains(kCloseButtonRect, MouseX, MouseY);
    if (onClose != CloseHover) {
      CloseHover = onClose;
      NeedRedraw = true;
    }
    return;
  }
  BoardMouseMove(dx, dy);
}

void BoardMouseMove(int dx, int dy) {
  TCard* hover = FindCard(false);
  if (hover != HoverCard) NeedRedraw = true;
  HoverCard = hover;
  const bool onPicture = Contains(kPictureRect, MouseX, MouseY);
  if (onPicture != PictureHover) NeedRedraw = true;
  PictureHover = onPicture;
  if (DragCard == nullptr) return;
  NeedRedraw = true;
  MoveRect(DragCard->Rect, dx, dy);
  // Each hand slot the mouse enters changes places with the dragged card, an empty one included.
  TCard* target = FindCard(true);
  if (target != nullptr && target != DragCard && IsHandSlot(target)) {
    SwapCards(*DragCard, *target);
    DragCard = target;
  }
}

void HandleMouseUp() {
  if (InTitle || InStory || DragCard == nullptr) return;
  if (Overlaps(DragCard->Rect, kPictureRect)) {
    BinHandCard(*DragCard);
    PictureHover = false;
  }
  DragCard = nullptr;
  NeedRedraw = true;
}
