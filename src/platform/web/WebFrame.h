// The browser backend's window state shared by its window and its event pump: the caption that a
// passing message replaces for a while, and the replay clock's pacing.
#pragma once

#include <cstdint>

// Called once a pass by the event pump: puts the page's title back when a passing one is due to go.
void RestoreCaptionWhenDue();

// Called by the clock inside each pass, where the desktop's clock waits: a replay's virtual clock
// moves by exactly one millisecond, between the pass's input and its due procedures, as on the
// desktop, so that both run a replay's input and ticks in the same order.
void AdvanceScriptedClock();

// Called by the clock between passes: true while a replay's virtual time lags behind real time
// multiplied by its speed, so that another pass runs at once instead of after a wait.
bool ScriptedPassDue();
