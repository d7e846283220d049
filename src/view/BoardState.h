// What the board's drawing and the input share: the scene and input state, the 17 card slots and
// their homes, the one-drawing flashes, and the card rectangles the rules set. Pure state: nothing
// here draws.
#pragma once

#include <array>

#include "cards/CardRecord.h"

inline constexpr int kSlotCount = 17;
inline constexpr int kFirstHandSlot = 8;
inline constexpr int kCurrentSlot = 16;

// A point is inside when Left <= x < Right and Top <= y < Bottom.
inline constexpr TCardRect kPictureRect{531, 150, 595, 214};      // the companion, voz
inline constexpr TCardRect kCloseButtonRect{490, 10, 590, 50};    // the story window's 閉じる
inline constexpr TCardRect kScreenRect{0, 0, 600, 450};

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

// One-drawing effects, cleared after every board drawing.
extern bool FlashScreen;   // the whole board shows white
extern bool FlashCurrent;  // the current card shows as a black block
extern bool FlashHover;    // the card under the mouse shows as a black block

// Road 0-7, hand 8-15 (hand slot j is Hand[j - 8]) and the current card, 16; fixed references.
extern const std::array<TCard*, kSlotCount> Slots;
extern const std::array<TCardRect, kSlotCount> HomeRects;

// Called when the pictures are built: no hover, no drag, mouse at (-1, -1), nothing to redraw,
// no flashes, no lock.
void ResetBoardState();

bool IsHandSlot(const TCard* card);
// The slot index of a slot's card, or -1 for any other card.
int SlotIndexOf(const TCard* card);
// Slots 16 down to 0, skipping the dragged card's slot. Hover mode: the first existing card whose
// Rect holds the mouse. Drop-target mode: the first slot whose home holds it, empty or not.
TCard* FindCard(bool dropTarget);

// A strike landed on character: the player's whole screen flashes, an enemy's card flashes.
void FlashHit(const TCharacter& character);
void FlashCurrentCard();

// Where a card entering the far end of the road starts: right of Road 6, or just off the right edge.
TCardRect EntryRect();
void ResetCardRect(TCard& card);
// Every slot card starts at the top-left corner and glides home.
void ResetAllCardRects();
