#include "Forecast.h"

#include "cards/Character.h"

namespace {

// A limit far above any real fight: each even turn scratches at least one point.
constexpr int kMostStrikes = 2000;

std::int32_t Damage(const TFighter& attacker, const TFighter& defender, std::int32_t turn) {
  const std::int32_t damage = attacker.Attack - defender.Defense;
  if (damage > 0) return damage;
  return turn % 2 == 0 ? 1 : 0;
}

// One strike; the number of hand cards a destroying attacker takes when it hits the player.
int Strike(const TFighter& attacker, TFighter& defender, std::int32_t turn) {
  if (attacker.Magic) {
    for (int i = 0; i < attacker.Hits; ++i) defender.HP /= 2;
    return 0;
  }
  const std::int32_t damage = Damage(attacker, defender, turn);
  for (int i = 0; i < attacker.Hits; ++i) defender.HP -= damage;
  return damage > 0 && attacker.Destroy ? attacker.Hits : 0;
}

}  // namespace

TFighter FighterOf(const TCharacter& character) {
  TFighter fighter;
  fighter.HP = character.HP;
  fighter.Attack = TotalAttack(character);
  fighter.Defense = TotalDefense(character);
  fighter.Speed = TotalSpeed(character);
  fighter.Hits = character.Base.ExtraAttacks + character.Boost.ExtraAttacks + 1;
  fighter.Magic = IsSet(character.Magic);
  fighter.Destroy = IsSet(character.Destroy);
  return fighter;
}

TBattleClock TBattleClock::Begin(std::int32_t playerSpeed, std::int32_t foeSpeed) {
  TBattleClock clock;
  clock.FighterNext = playerSpeed >= foeSpeed;
  return clock;
}

void TBattleClock::Strike() {
  FighterNext = !FighterNext;
  HalfTurn = (HalfTurn + 1) % 2;
  if (HalfTurn == 0) ++Turn;
}

TForecast ForecastBattle(const std::vector<TFighter>& fighters, TFighter foe, TBattleClock clock) {
  TForecast forecast;
  forecast.FighterHP.reserve(fighters.size());
  for (const TFighter& fighter : fighters) forecast.FighterHP.push_back(fighter.HP);
  std::size_t current = 0;
  while (forecast.Strikes < kMostStrikes) {
    // The player's side acts only while it stands; a beaten enemy is found at the next action.
    if (foe.HP <= 0) {
      forecast.Won = true;
      break;
    }
    if (current >= fighters.size()) break;
    TFighter fighter = fighters[current];
    fighter.HP = forecast.FighterHP[current];
    const bool isPlayer = current + 1 == fighters.size();
    if (fighter.HP <= 0) {
      ++current;
      continue;
    }
    if (clock.FighterNext) {
      Strike(fighter, foe, clock.Turn);
    } else {
      const int lost = Strike(foe, fighter, clock.Turn);
      if (isPlayer) forecast.CardsLost += lost;
    }
    forecast.FighterHP[current] = fighter.HP;
    clock.Strike();
    ++forecast.Strikes;
    // A held enemy that falls leaves the hand at once; the player falls only at the next action.
    if (!isPlayer && fighter.HP <= 0) ++current;
  }
  forecast.FoeHP = foe.HP;
  forecast.PlayerHP = forecast.FighterHP.empty() ? 0 : forecast.FighterHP.back();
  return forecast;
}
