// Situations (状況): the pit, the bomb, the acid and the inn lying on the player's step.
#pragma once

#include <cstdint>
#include <string_view>

#include "cards/CardRecord.h"

// A pit or a bomb falling on someone, whether it lies on the road or is thrown from the hand:
// its sounds and the texts that follow the target's name.
struct TFall {
  std::string_view Name;
  std::int32_t ExtraDamage;  // the bomb's blast
  const char* HitSound;
  const char* HitText;  // after the target's name, before the damage
  const char* MissSound;
  const char* MissText;
};

// The damage is the level, plus the blast, less the target's defence; true when it hurt.
bool Fall(const TFall& fall, std::int32_t level, TCharacter& target);

// The situation on the player's step acts on target (the player going on, or a held enemy thrown
// into it) and is used up, whatever its level. The inn always heals the player.
void TrapStrike(TCharacter& target);
