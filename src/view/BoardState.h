// What the board's drawing and the input share: the scene and input state, and finding the card
// under the mouse among the board's places. Pure state: nothing here draws.
#pragma once

#include "cards/CardRecord.h"
#include "game/BoardPlaces.h"

// A point is inside when Left <= x < Right and Top <= y < Bottom.
inline constexpr TCardRect kPictureRect{531, 150, 595, 214};    // the companion, voz
inline constexpr TCardRect kCloseButtonRect{490, 10, 590, 50};  // the story window's 閉じる

bool Contains(const TCardRect& rect, int x, int y);
// Strict overlap: touching edges do not count.
bool Overlaps(const TCardRect& a, const TCardRect& b);

// The scene and input state, owned by the main thread.
extern bool InTitle;
extern bool InStory;
extern bool CloseHover;     // the mouse is on the story window's close button
extern int MouseX;          // last mouse position over the board; -1 before any movement
extern int MouseY;
extern TCard* HoverCard;    // the card under the mouse, or none
extern TCard* DragCard;     // the hand card being dragged, or none
extern bool PictureHover;   // the mouse is on the companion
extern bool NeedRedraw;     // the board is drawn at the next tick
extern bool ClickLock;      // a click was handled in the current tick

// Called when the pictures are built: no hover, no drag, mouse at (-1, -1), nothing to redraw,
// no flashes, no lock.
void ResetBoardState();

// Slots 16 down to 0, skipping the dragged card's slot. Hover mode: the first existing card whose
// Rect holds the mouse. Drop-target mode: the first slot whose home holds it, empty or not.
TCard* FindCard(bool dropTarget);
