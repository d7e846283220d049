// A replay shown in the game's window: the clock becomes a virtual one that moves a millisecond a
// pass, as the headless clock does, paced to speed times real time, and the pump feeds the input in
// place of the mouse. The window's own events (closing, the keys, repainting) still count. Provided
// by the SDL backend; the headless clock is virtual already.
#pragma once

#include <cstdint>
#include <functional>

// Called before the clock runs: from now on the clock starts at time and is virtual.
void UseScriptedClock(std::function<void()> pump, int speed, std::int32_t time);
// Moves the virtual clock to a later time without a pass on the way.
void SkipScriptedClockTo(std::int32_t time);
