// The two short texts the board shows for each stage: the stage's title on the road line and a
// line about the companion voz. Stages 0..10 have one of each; at the gate (stage 11) the palm the
// player brings decides between two.
#pragma once

#include <string>

// A palm of stones and gems worth this much or more at the gate earns the long ending.
inline constexpr int kNeviraEndingScore = 20;

// The title of a stage 0..11; score is what the hand is worth (it matters at the gate only).
std::string StageTitle(int stage, int score);
// What voz is doing in a stage 0..11; every line begins "voz。".
std::string CompanionLine(int stage, int score);

// The same for the hand the player holds now: what the board's status lines show.
std::string StageTitle(int stage);
std::string CompanionLine(int stage);
