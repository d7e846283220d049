/*
 * Derives Player.Base from the held cards, scores the hand, tells whether the base job earns extra
 * coins, and flags death at HP 0 or less. Everything reads the global GameState.
 */
#include "game/Player.h"

#include <algorithm>

#include "cards/Character.h"
#include "game/GameState.h"
#include "platform/SjisLiteral.h"

namespace {

void AddBonus(std::int32_t& sum, std::int32_t bonus) {
  // Summed in 64 bits and clamped, so INT32_MAX plus 5 stays at INT32_MAX rather than wrapping.
  sum = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{sum} + bonus, INT32_MIN, INT32_MAX));
}

}  // namespace

void RecalcPlayerBase() {
  TStatBlock& base = GameState.Player.Base;
  ClearStatBlock(base);
  for (const TCard& card : GameState.Hand) {
    if (!IsSet(card.Exists)) continue;
    // Later slots overwrite earlier ones, so with job cards in Hand[1] and Hand[5], the job from
    // Hand[5] stands.
    if (!card.Bonus.Job.empty()) base.Job.assign(card.Bonus.Job.view());
    // Money is never added: only the step's active money counts.
    AddBonus(base.HPMax, card.Bonus.HPMax);
    AddBonus(base.Attack, card.Bonus.Attack);
    AddBonus(base.Defense, card.Bonus.Defense);
    AddBonus(base.Speed, card.Bonus.Speed);
    AddBonus(base.ExtraAttacks, card.Bonus.ExtraAttacks);
  }
  // HP is only ever lowered here: HP 8 with a new HPMax of 5 becomes 5, while HP 3 stays 3.
  GameState.Player.HP = std::min(GameState.Player.HP, base.HPMax);
}

std::int32_t Score() {
  std::int64_t score = 0;
  for (const TCard& card : GameState.Hand) {
    if (!IsSet(card.Exists)) continue;
    // A 石 of level 3 adds 3; a 珠 adds 10 whatever its level.
    if (card.Name == "石"_sj) score += card.Level;
    if (card.Name == "珠"_sj) score += 10;
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, INT32_MIN, INT32_MAX));
}

bool HasMoneyJob() {
  const TStatBlock& base = GameState.Player.Base;
  return base.Job == "商人"_sj || base.Job == "数学者"_sj;
}

void CheckDeath() {
  if (GameState.Player.HP <= 0) Dead = true;
}
