// What a program does once its clock has stopped for good. The desktop's clock loop returns when
// the window is closed, and the program goes on after it; the browser's never returns (the page
// runs the passes), so what comes after the loop is handed over before it starts.
#pragma once

#include <functional>

// Called before the clock runs: then is called once, after the last pass.
void WhenClockStops(std::function<void()> then);

// Called by a clock backend once it has run its last pass.
void ClockStopped();
