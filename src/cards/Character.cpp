/*
 * Helpers for one fighter record: clearing it, effective values as base plus boost, capped healing
 * and gains, and a one-line status text. Each sum is taken in 64 bits and clamped by Saturated, so
 * no int32 addition can overflow before the clamp.
 */
#include "cards/Character.h"

#include <algorithm>

#include "engine/Assert.h"
#include "platform/SjisLiteral.h"

namespace {

constexpr const char* kUnit = "UnitData";

// "攻3", "攻3＋2", "攻0＋2", or nothing when both are 0.
void AppendValue(std::string& text, const char* label, std::int32_t base, std::int32_t boost) {
  // Nothing is appended when both values are 0, but a base of 0 with a boost of 2 still shows the
  // label, 0 and "＋2".
  if (base == 0 && boost == 0) return;
  text += ' ';
  text += label;
  text += std::to_string(base);
  // The boost part appears only when it is nonzero.
  if (boost != 0) text += "＋"_sj + std::to_string(boost);
}

}  // namespace

std::int32_t Saturated(std::int64_t value) {
  // For example, INT32_MAX + 5 is computed as 2147483652 in 64 bits and comes back as INT32_MAX.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

void ClearStatBlock(TStatBlock& block) {
  block.Job.assign("");
  block.HPMax = 0;
  block.Attack = 0;
  block.Defense = 0;
  block.Speed = 0;
  block.Money = 0;
  block.ExtraAttacks = 0;
}

void InitCharacter(TCharacter& character) {
  character.Name.assign("");
  character.HP = 0;
  ClearStatBlock(character.Base);
  ClearStatBlock(character.Boost);
  character.Destroy = 0;
  character.Magic = 0;
}

std::int32_t TotalAttack(const TCharacter& character) {
  // Widening one side makes the whole addition 64-bit, so two large int32 values cannot overflow
  // before Saturated clamps them.
  return Saturated(std::int64_t{character.Base.Attack} + character.Boost.Attack);
}

std::int32_t TotalDefense(const TCharacter& character) {
  return Saturated(std::int64_t{character.Base.Defense} + character.Boost.Defense);
}

std::int32_t TotalSpeed(const TCharacter& character) {
  return Saturated(std::int64_t{character.Base.Speed} + character.Boost.Speed);
}

void Heal(TCharacter& character, std::int32_t amount) {
  // For example, HP 5, amount 3 and HPMax 6 gives 6. An HP already above HPMax drops to HPMax even
  // with amount 0, and a negative amount lowers HP.
  character.HP = Saturated(std::min<std::int64_t>(std::int64_t{character.HP} + amount, character.Base.HPMax));
}

void AddCapped(std::int32_t& value, std::int32_t amount) {
  // For example, 97 + 5 gives 99. A negative amount lowers the value, with no floor but the int32
  // range.
  value = Saturated(std::min<std::int64_t>(std::int64_t{value} + amount, 99));
}

std::string CharacterStatusText(const TCharacter& character) {
  // The text never shows base money, an HPMax gain or a negative money gain, so a record holding
  // any of these stops the program.
  DREL_ASSERT(character.Base.Money == 0, kUnit);
  DREL_ASSERT(character.Boost.HPMax == 0, kUnit);
  DREL_ASSERT(character.Boost.Money >= 0, kUnit);

  // HP and its maximum always appear, even when both are 0.
  std::string text = "Ｈ"_sj + std::to_string(character.HP) + "/" + std::to_string(character.Base.HPMax);
  if (!character.Base.Job.empty()) text += " 【"_sj + std::string(character.Base.Job.view()) + "】"_sj;
  AppendValue(text, "攻"_sj, character.Base.Attack, character.Boost.Attack);
  AppendValue(text, "防"_sj, character.Base.Defense, character.Boost.Defense);
  AppendValue(text, "早"_sj, character.Base.Speed, character.Boost.Speed);
  if (character.Boost.Money > 0) text += " 銭＋"_sj + std::to_string(character.Boost.Money);
  if (IsSet(character.Destroy)) text += " ＜破壊＞"_sj;
  if (IsSet(character.Magic)) text += " ＜魔法＞"_sj;
  // Extra attacks come from both blocks, and the shown count includes the normal attack. For
  // example, base 1 and boost 0 gives "＜2回攻撃＞".
  const std::int64_t extra = std::int64_t{character.Base.ExtraAttacks} + character.Boost.ExtraAttacks;
  if (extra > 0) text += " ＜"_sj + std::to_string(extra + 1) + "回攻撃＞"_sj;
  return text;
}
