// Operations on one fighter: the player or an enemy inside a card.
#pragma once

#include <cstdint>
#include <string>

#include "cards/CardRecord.h"

// Job empty, the six numbers 0.
void ClearStatBlock(TStatBlock& block);
// Name empty, HP 0, both blocks cleared, no flags.
void InitCharacter(TCharacter& character);

// The effective values: own values plus the gains of the step.
std::int32_t TotalAttack(const TCharacter& character);
std::int32_t TotalDefense(const TCharacter& character);
std::int32_t TotalSpeed(const TCharacter& character);

// Raises HP by amount, never above Base.HPMax.
void Heal(TCharacter& character, std::int32_t amount);
// Sums that a hand-edited save could push past the int32 range stay at its ends instead.
std::int32_t Saturated(std::int64_t value);
// Card-raised attack and defence gains stop at 99.
void AddCapped(std::int32_t& value, std::int32_t amount);

// The one-line status, for example "Ｈ6/6 攻4" or "Ｈ8/8 【侍】 攻3＋2 銭＋1 ＜2回攻撃＞".
std::string CharacterStatusText(const TCharacter& character);
