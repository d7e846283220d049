/*
 * Checks a state against its rules in a fixed order and returns only the first broken rule as
 * text, formatted by Differs. The hand's bonuses are summed in 64 bits. A base that
 * RecalcPlayerBase clamped at the 32-bit limit therefore shows as broken, because the comparison
 * is exact.
 */
#include "game/Invariants.h"

#include "game/Stages.h"

namespace {

std::string Differs(const char* what, std::int64_t expected, std::int64_t actual) {
  return std::string(what) + ": expected " + std::to_string(expected) + ", found " + std::to_string(actual);
}

}  // namespace

std::string BrokenInvariant(const TGameState& state) {
  // The road holds steps Step + 1 to Step + 8. With Step 3 these are steps 4 to 11, so RoadEnd
  // must be 11.
  if (state.RoadEnd != state.Step + 8) return Differs("RoadEnd = Step + 8", state.Step + 8, state.RoadEnd);
  if (state.Stage != StageOf(state.Step)) return Differs("Stage = StageOf(Step)", StageOf(state.Step), state.Stage);
  std::int64_t hpMax = 0, attack = 0, defense = 0, speed = 0, extraAttacks = 0;
  std::string job;
  for (const TCard& card : state.Hand) {
    if (!IsSet(card.Exists)) continue;
    hpMax += card.Bonus.HPMax;
    attack += card.Bonus.Attack;
    defense += card.Bonus.Defense;
    speed += card.Bonus.Speed;
    extraAttacks += card.Bonus.ExtraAttacks;
    if (!card.Bonus.Job.empty()) job = card.Bonus.Job.view();  // the later slot's job wins
  }
  const TStatBlock& base = state.Player.Base;
  if (base.HPMax != hpMax) return Differs("Base.HPMax = the hand's sum", hpMax, base.HPMax);
  if (base.Attack != attack) return Differs("Base.Attack = the hand's sum", attack, base.Attack);
  if (base.Defense != defense) return Differs("Base.Defense = the hand's sum", defense, base.Defense);
  if (base.Speed != speed) return Differs("Base.Speed = the hand's sum", speed, base.Speed);
  if (base.ExtraAttacks != extraAttacks) return Differs("Base.ExtraAttacks = the hand's sum", extraAttacks, base.ExtraAttacks);
  // The job compared is the one from the highest-index held card that has a job, matching the
  // overwrite order of RecalcPlayerBase.
  if (base.Job.view() != job) return "Base.Job is not the job of the hand's last job card";
  if (state.Player.HP > base.HPMax) return Differs("HP <= Base.HPMax", base.HPMax, state.Player.HP);
  for (int slot = 0; slot < kRoadSize; ++slot) {
    // Slot i holds step Step + 1 + i. With Step = kGateStep - 3, slots 0-2 must hold cards and
    // slots 3-7 must be empty.
    const bool beforeTheGate = state.Step + 1 + slot <= kGateStep;
    if (beforeTheGate != IsSet(state.Road[slot].Exists))
      return "road slot " + std::to_string(slot) + (beforeTheGate ? " is empty before the gate" : " holds a card past the gate");
  }
  return {};
}
