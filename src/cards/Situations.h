// Situations (状況): the pit, the bomb, the acid and the inn lying on the player's step.
#pragma once

#include "cards/CardRecord.h"

// The situation on the player's step acts on target (the player going on, or a held enemy thrown
// into it) and is used up, whatever its level. The inn always heals the player.
void TrapStrike(TCharacter& target);
