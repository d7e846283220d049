// The headless backend's clock: virtual milliseconds that only move when the loop sleeps or a
// test moves them, and a pump that runs whatever the driver installed. Whole games replay exactly.
#pragma once

#include <cstdint>
#include <functional>

// Called by tests and the headless driver before a run: time 0, no pump, not terminated.
void ResetHeadlessClock();

// Called by tests and the headless driver: moves virtual time forward by ms.
void AdvanceHeadlessClock(std::int32_t ms);

// Called by tests: the longest wait the clock loop allowed at its latest pass.
std::int32_t HeadlessLastWaitBound();

// Called by the headless driver: what each pass's message processing does (scripted input).
void SetHeadlessPump(std::function<void()> pump);
