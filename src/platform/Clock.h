// What the frame clock needs of the platform. Three backends provide these: the SDL one for the
// game's window, the browser one for the game in a web page, and the headless one (a virtual clock
// and scripted input) for tests and the headless driver. A program links exactly one of them.
#pragma once

#include <cstdint>

// Called by the frame clock once a pass: milliseconds since start, never negative.
std::int32_t NowMs();

// Called by the frame clock once: calls pass again and again until the window is closed. The desktop
// and headless backends loop and return once TerminateRequested; the browser runs each pass from
// the page's event loop, handing control back to the page in between, and never returns.
void RunClockPasses(void (*pass)());

// Called by the frame clock once a pass in place of a blind 1 ms sleep, so the loop does not
// spin: returns when a window event is waiting, or after at most maxMs (at least 1) when none
// comes. A clock that waits for events wakes for input as soon as it arrives and for the next
// procedure when it is due, and costs nothing in between. In the browser the page does the waiting
// between passes, so this only notes how long it may be.
void WaitForEvents(std::int32_t maxMs);

// Called by the frame clock once a pass: hands every pending window event to the form's handlers.
void PumpMessages();

// Called by the frame clock at the top of each pass: the window was closed.
bool TerminateRequested();

// Called when the window is closed; the clock loop returns at its next pass.
void RequestTerminate();
