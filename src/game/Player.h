// The player's values derived from the hand, the score and death.
#pragma once

#include <cstdint>

// Rebuilds Player.Base as the sum of the held cards' bonuses (the job of the later slot wins) and
// lowers HP to the new maximum.
void RecalcPlayerBase();
// The score of the hand: each 石 adds its level, each 珠 adds 10.
std::int32_t Score();
// The merchant and the mathematician are blessed with coins.
bool HasMoneyJob();
// Sets Dead when the player's HP is 0 or less.
void CheckDeath();
