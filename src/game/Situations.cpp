/*
 * Applies the situation on the player's step to a character. A pit or bomb from the table deals
 * damage based on its level, acid halves HP, and the inn restores the player's HP. TrapStrike
 * chooses the case by the card's name and then clears the card.
 */
#include "game/Situations.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "cards/Character.h"
#include "engine/Assert.h"
#include "game/Feedback.h"
#include "game/Flashes.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "platform/SjisLiteral.h"

namespace {

// Searched by name in TrapStrike. The pit adds nothing to its level, and the bomb adds 6.
constexpr TFall kFalls[] = {
    {"穴"_sj, 0, "dat\\turn.wav", "は穴に落ちた。"_sj, "dat\\suka.wav", "は穴を避けた。"_sj},
    {"爆"_sj, 6, "dat\\zusin.wav", "は被爆した。"_sj, "dat\\zusin.wav", "は被爆を避けた。"_sj},
};

std::string Name(const TCharacter& character) { return std::string(character.Name.view()); }

void Acid(TCharacter& target) {
  // Integer halving rounds down: 7 HP becomes 3, and 1 HP becomes 0.
  const std::int32_t halved = target.HP / 2;
  AddMessage(Name(target) + "は酸を浴びた。（"_sj + std::to_string(target.HP) + "⇒"_sj + std::to_string(halved) +
             "）"_sj);
  PlayOnce("dat\\duty.wav");
  target.HP = halved;
  FlashHit(target);
}

// Whoever is thrown in, the one who sleeps at the inn is the player.
void Inn() {
  GameState.Player.HP = GameState.Player.Base.HPMax;
  PlayOnce("dat\\cap_other03-2.wav");
  AddMessage("お泊り。おやすみなさい。"_sj);
}

}  // namespace

bool Fall(const TFall& fall, std::int32_t level, TCharacter& target) {
  // Computed in 64 bits so large levels or defences cannot overflow. A level-3 bomb gives 3 + 6 =
  // 9, so it deals 4 against defence 5 and misses against defence 9.
  const std::int64_t damage = std::int64_t{level} + fall.ExtraDamage - TotalDefense(target);
  if (damage <= 0) {
    PlayOnce(fall.MissSound);
    AddMessage(Name(target) + fall.MissText);
    return false;
  }
  // Clamped at the smallest 32-bit value so a huge hit cannot wrap HP around to a positive number.
  target.HP = static_cast<std::int32_t>(std::max<std::int64_t>(target.HP - damage, INT32_MIN));
  PlayOnce(fall.HitSound);
  AddMessage(Name(target) + fall.HitText + std::to_string(damage) + "ダメージ！"_sj);
  return true;
}

void TrapStrike(TCharacter& target) {
  TCard& situation = GameState.Current;
  DREL_ASSERT(IsSet(situation.Exists) && situation.Kind == kKindSituation, "UnitCard");
  const std::string_view name = situation.Name.view();
  const auto fall = std::find_if(std::begin(kFalls), std::end(kFalls), [&](const TFall& f) { return f.Name == name; });
  if (fall != std::end(kFalls)) {
    if (Fall(*fall, situation.Level, target)) FlashHit(target);
  } else if (name == "酸"_sj) {
    Acid(target);
  } else {
    DREL_ASSERT(name == "宿"_sj, "UnitCard");
    Inn();
  }
  // Used up at once; the uses in its text count only when it is used from the hand.
  situation.Exists = 0;
}
