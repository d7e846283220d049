// What the steps of a stage hold, as a player who knows the road knows it: the chance of each enemy
// and each situation on an ordinary step. The autoplay weighs its cards by the harm they spare it
// over the steps to come.
#pragma once

#include <cstdint>
#include <vector>

#include "Forecast.h"
#include "cards/CardRecord.h"

struct TEnemyOdds {
  TFighter Foe;
  double Chance = 0.0;  // of meeting it on a step
};

struct TSituationOdds {
  TCard Card;
  double Chance = 0.0;
};

struct TStageOdds {
  std::vector<TEnemyOdds> Enemies;
  std::vector<TSituationOdds> Situations;
};

// The odds of an ordinary step of the stage; the prologue holds no dangers.
TStageOdds OddsOf(std::int32_t stage, std::int32_t roadEnd);
