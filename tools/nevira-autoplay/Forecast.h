// A fight's outcome worked out in advance, as a player who knows the rules of battle can: strikes
// alternate, damage is attack less defence (or, where that is nothing, one point in even turns and
// none in odd ones), magic halves HP, and no chance is involved.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/CardRecord.h"

struct TFighter {
  std::int32_t HP = 0;
  std::int32_t Attack = 0;
  std::int32_t Defense = 0;
  std::int32_t Speed = 0;
  std::int32_t Hits = 1;  // strikes land this many times
  bool Magic = false;
  bool Destroy = false;
};

TFighter FighterOf(const TCharacter& character);

// Where a running battle stands: the turn, the strikes within it, and whose strike comes next.
struct TBattleClock {
  std::int32_t Turn = 1;
  std::int32_t HalfTurn = 0;
  bool FighterNext = true;

  // The clock of a battle that begins now: the faster side first, ties to the player.
  static TBattleClock Begin(std::int32_t playerSpeed, std::int32_t foeSpeed);
  // One strike has been made.
  void Strike();
};

struct TForecast {
  bool Won = false;             // the enemy falls before the player's side does
  std::int32_t PlayerHP = 0;    // the last fighter's HP at the end (the player's when the player fights last)
  std::int32_t FoeHP = 0;
  std::vector<std::int32_t> FighterHP;  // each fighter's HP at the end
  int CardsLost = 0;            // hand cards a destroying enemy takes from the player
  int Strikes = 0;
};

// The battle fought to its end by fighters in turn, each until it falls (the player last, who
// falls at HP 0 or less), against foe.
TForecast ForecastBattle(const std::vector<TFighter>& fighters, TFighter foe, TBattleClock clock);
