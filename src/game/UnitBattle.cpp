#include "game/UnitBattle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Character.h"
#include "game/CardChanges.h"
#include "game/Feedback.h"
#include "game/Flashes.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Player.h"
#include "platform/SjisLiteral.h"

namespace {

enum class TStrikeSide { FighterStrikes, FoeStrikes };

// The battle lives in memory only; a loaded game never resumes one.
struct TBattle {
  TStrikeSide NextStrike = TStrikeSide::FighterStrikes;
  std::int32_t Turn = 1;      // grows by one after every two strikes
  std::int32_t HalfTurn = 0;  // strikes within the turn
};

TBattle Battle;

// The enemy is always the one on the player's step.
TCharacter& BattleFoe() { return GameState.Current.Foe; }

std::int64_t HitsPerStrike(const TCharacter& attacker) {
  return std::int64_t{attacker.Base.ExtraAttacks} + attacker.Boost.ExtraAttacks + 1;
}

std::string Name(const TCharacter& character) { return std::string(character.Name.view()); }

void MagicStrike(const TCharacter& attacker, TCharacter& defender, std::int64_t hits) {
  AddMessage(Name(attacker) + "の魔法攻撃、"_sj);
  for (std::int64_t i = 0; i < hits; ++i) {
    const std::int32_t halved = defender.HP / 2;
    AddMessage(Name(defender) + "のHPを半分にした！（"_sj + std::to_string(defender.HP) + "⇒"_sj +
               std::to_string(halved) + "）"_sj);
    defender.HP = halved;
  }
  PlayOnce("dat\\cap_tu1.wav");
}

// Where attack does not pass defence, the blow glances off in odd turns and scratches in even ones.
std::int32_t StrikeDamage(const TCharacter& attacker, const TCharacter& defender) {
  const std::int32_t damage = Saturated(std::int64_t{TotalAttack(attacker)} - TotalDefense(defender));
  if (damage > 0) return damage;
  return Battle.Turn % 2 == 0 ? 1 : 0;
}

void PlainStrike(const TCharacter& attacker, TCharacter& defender, std::int64_t hits, bool attackerIsPlayerSide) {
  const std::int32_t damage = StrikeDamage(attacker, defender);
  AddMessage(Name(attacker) + "の攻撃、"_sj);
  for (std::int64_t i = 0; i < hits; ++i) {
    defender.HP = Saturated(std::int64_t{defender.HP} - damage);
    AddMessage(Name(defender) + "に"_sj + std::to_string(damage) + "ダメージ！"_sj);
  }
  if (damage == 0) {
    PlayOnce("dat\\kin.wav");
  } else if (attackerIsPlayerSide) {
    FlashCurrentCard();
    PlayOnce("dat\\dun.wav");
  } else {
    FlashHit(defender);
    if (IsSet(attacker.Destroy) && &defender == &GameState.Player) {
      for (std::int64_t i = 0; i < hits; ++i) DestroyHandCard();
      PlayOnce("dat\\cap_von06-2.wav");
    } else {
      PlayOnce("dat\\ガソ.wav"_sj);
    }
  }
}

}  // namespace

void StartBattle() {
  Battle.Turn = 1;
  Battle.HalfTurn = 0;
  // The player's own speed decides, even when a held enemy fights later.
  Battle.NextStrike =
      TotalSpeed(GameState.Player) < TotalSpeed(BattleFoe()) ? TStrikeSide::FoeStrikes : TStrikeSide::FighterStrikes;
  InBattle = true;
}

void BattleRound(TCharacter& fighter) {
  TCharacter& foe = BattleFoe();
  // An enemy brought to 0 HP by a strike or a card is found beaten at the next action.
  if (foe.HP <= 0) {
    WinBattle();
    return;
  }
  if (Battle.NextStrike == TStrikeSide::FighterStrikes) {
    Strike(fighter, foe, true);
    Battle.NextStrike = TStrikeSide::FoeStrikes;
  } else {
    Strike(foe, fighter, false);
    Battle.NextStrike = TStrikeSide::FighterStrikes;
  }
  RefreshFoeText(GameState.Current);
  Battle.HalfTurn = (Battle.HalfTurn + 1) % 2;
  if (Battle.HalfTurn == 0) ++Battle.Turn;
}

void Strike(TCharacter& attacker, TCharacter& defender, bool attackerIsPlayerSide) {
  const std::int64_t hits = HitsPerStrike(attacker);
  if (IsSet(attacker.Magic))
    MagicStrike(attacker, defender, hits);
  else
    PlainStrike(attacker, defender, hits, attackerIsPlayerSide);
}

void WinBattle() {
  PlayOnce("dat\\cap_tiron03-2.wav");
  AddMessage("勝った。"_sj);
  // The merchant and the mathematician are paid double.
  ReplaceCard(GameState.Current, BuildCard("銭"_sj, HasMoneyJob() ? 2 : 1, GameState.RoadEnd));
  InBattle = false;
}

void DestroyHandCard() {
  for (TCard& card : GameState.Hand) {
    if (!IsSet(card.Exists)) continue;
    AddMessage(std::string(card.Name.view()) + "を破壊された！"_sj);
    RemoveCard(card);
    return;
  }
}
