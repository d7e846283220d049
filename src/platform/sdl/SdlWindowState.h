// What the SDL clock's event loop needs of the SDL window: mouse positions in board pixels, and the
// caption put back when its time is up.
#pragma once

#include "platform/BoardPlacement.h"

// A position in the window, in the board's own pixels, wherever the board lies in it now.
TBoardPoint SdlBoardPoint(int x, int y);
// Called at every pass: puts the window's own caption back once a passing one has had its time.
void RestoreCaptionWhenDue();
// The window's size changed or its picture was lost: shows the last frame again.
void RepresentLastFrame();
