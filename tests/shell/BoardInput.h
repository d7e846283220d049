// Playing through the input handlers as the player's mouse would: the places of the board, and
// small gestures made of moves, presses and releases.
#pragma once

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "shell/Input.h"
#include "shell/Scenes.h"
#include "view/BoardState.h"

// The middle of a slot's home: road 0-7, hand 8-15, the current card 16.
inline void MoveToSlot(int slot) {
  const TCardRect& home = HomeRects[static_cast<std::size_t>(slot)];
  HandleMouseMove((home.Left + home.Right) / 2, (home.Top + home.Bottom) / 2);
}

// A place of the board where no card ever passes and voz is not.
inline void MoveToEmptyBoard() { HandleMouseMove(300, 150); }

// Ticks until a tick draws nothing: every card rests at home and the log stands still. False if the
// board never comes to rest.
inline bool SettleBoard(const PaintBox& box) {
  for (int tick = 0; tick < 200; ++tick) {
    const int frames = box.FramesCopied();
    Tick();
    if (box.FramesCopied() == frames) return true;
  }
  return false;
}

inline void DoubleClickSlot(int slot) {
  MoveToSlot(slot);
  HandleClick(false);
  HandleMouseUp();
  HandleClick(true);
  HandleMouseUp();
}

// Every slot card at its home, as after the board has settled.
inline void RestAllCards() {
  for (int slot = 0; slot < kSlotCount; ++slot)
    Slots[static_cast<std::size_t>(slot)]->Rect = HomeRects[static_cast<std::size_t>(slot)];
}
