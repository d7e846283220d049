/*
 * Computes stage lengths and end steps from a growth rule rather than a table. StageOf scans the
 * stage ends in order to find a step's stage.
 */
#include "game/Stages.h"

#include <algorithm>

std::int32_t StageLength(std::int32_t n) {
  if (n <= 0) return 8;
  if (n >= kGateStage) return 1;
  std::int32_t length = 50;
  // Each growth by 12/10 truncates: stage 2 is 60 steps, stage 3 is 72, and stage 4 is 86.
  for (std::int32_t i = 1; i < n; ++i) length = length * 12 / 10;
  return length;
}

std::int32_t StageEnd(std::int32_t n) {
  if (n <= 0) return 0;
  // Past the gate every stage is one step long; adding them one by one would take forever.
  if (n > kGateStage) {
    // Widened to 64 bits and clamped so a very large n cannot overflow.
    const std::int64_t end = std::int64_t{StageEnd(kGateStage)} + (n - kGateStage);
    return static_cast<std::int32_t>(std::min<std::int64_t>(end, INT32_MAX));
  }
  std::int32_t end = 0;
  for (std::int32_t i = 1; i <= n; ++i) end += StageLength(i);
  return end;
}

std::int32_t StageOf(std::int32_t step) {
  for (std::int32_t n = 0; n < kGateStage; ++n) {
    // The prologue ends at step 0, so every negative step falls in stage 0.
    if (step <= StageEnd(n)) return n;
  }
  return kGateStage;
}

std::string StageName(std::int32_t n) {
  if (n <= 9) return "Stage" + std::to_string(n);
  if (n == kFinalStage) return "StageFinal";
  return "Ending";
}
