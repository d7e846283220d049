// SDL's event queue turned into the form's calls, and the clock a replay shown in the window runs
// on, shared by the desktop's clock and the browser's. Each of those clocks runs the passes its own
// way; both move a replay's clock and keep its pace through these.
#pragma once

#include <SDL.h>

// Called by the clock inside each pass, between its input and its due procedures: a replay's
// virtual clock moves by exactly one millisecond, since scripted input may come at any of them.
// Returns false when no replay is shown.
bool AdvanceScriptedClock();

// When, on SDL's real millisecond counter, a replay's clock may stand where it stands now: speed
// times real time since the replay began.
Uint64 ScriptedClockRealDue();
