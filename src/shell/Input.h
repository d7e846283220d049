// The mouse on the board: clicks, double clicks, movement and release, turned into the board's
// actions, drags of hand cards and the story's steps. Clicks act where the mouse last moved.
#pragma once

// A press of the left button, or the double click that takes the place of a second press.
void HandleClick(bool doubleClick);
void HandleMouseMove(int x, int y);
// The release of any button: ends a drag, on voz a discard.
void HandleMouseUp();

// The board's share of a mouse movement by (dx, dy): the hover, voz, and the dragged card with its
// swaps through the hand slots.
void BoardMouseMove(int dx, int dy);
