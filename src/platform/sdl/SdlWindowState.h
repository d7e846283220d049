// What the SDL event pump (SdlEvents.cpp) needs of the window it serves. Two windows provide it:
// the desktop's, and the browser's canvas.
#pragma once

#include "platform/BoardPlacement.h"

// A position in the window, in the board's own pixels, wherever the board lies in it now.
TBoardPoint SdlBoardPoint(int x, int y);
// Called at every pass: puts the window's own caption back once a passing one has had its time.
void RestoreCaptionWhenDue();
// The window's size changed or its picture was lost: shows the last frame again.
void RepresentLastFrame();
// F12 is the game's on the desktop (a screenshot) and the browser's own in a page (its tools).
bool GameTakesF12();
