// The road's stages: the prologue (stage 0, steps -7..0), stages 1 to 10, and the gate (stage 11,
// step 1282).
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kFinalStage = 10;
inline constexpr int kGateStage = 11;
inline constexpr std::int32_t kGateStep = 1282;

// The stone a door leaves behind, by the stage in which it is opened: the early chapters weigh most.
inline constexpr std::array<std::int32_t, kGateStage + 1> kDoorStoneLevels = {0, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0};

// Number of steps of stage n: 8 for the prologue, 50 growing by a fifth per stage, 1 for the gate.
std::int32_t StageLength(std::int32_t n);
// The step on which stage n ends: 0 for the prologue, 50 for stage 1, ..., 1282 for the gate.
std::int32_t StageEnd(std::int32_t n);
// The stage that holds a step; steps beyond the gate count as the gate's.
std::int32_t StageOf(std::int32_t step);
// "Stage0" ... "Stage9", "StageFinal", "Ending".
std::string StageName(std::int32_t n);
