// What the frame clock needs of the platform. Two backends provide these: the SDL one for the
// game's window and the headless one (a virtual clock and scripted input) for tests and the
// headless driver. A program links exactly one of them.
#pragma once

#include <cstdint>

// Called by the frame clock once a pass: milliseconds since start, never negative.
std::int32_t NowMs();

// Called by the frame clock once a pass, so the loop does not spin.
void SleepOneMs();

// Called by the frame clock once a pass: hands every pending window event to the form's handlers.
void PumpMessages();

// Called by the frame clock at the top of each pass: the window was closed.
bool TerminateRequested();

// Called when the window is closed; the clock loop returns at its next pass.
void RequestTerminate();
