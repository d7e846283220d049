#include "cards/Situations.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "cards/Feedback.h"
#include "engine/Assert.h"
#include "game/Character.h"
#include "game/GameState.h"
#include "view/BoardState.h"
#include "view/MessageLog.h"

namespace {

// A pit or a bomb: damage is its strength, plus the bomb's blast, less the target's defence.
struct TFall {
  std::string_view Name;
  std::int32_t ExtraDamage;
  const char* HitSound;
  const char* HitText;  // after the target's name, before the damage
  const char* MissSound;
  const char* MissText;
};

constexpr TFall kFalls[] = {
    {"穴", 0, "dat\\turn.wav", "は穴に落ちた。", "dat\\suka.wav", "は穴を避けた。"},
    {"爆", 6, "dat\\zusin.wav", "は被爆した。", "dat\\zusin.wav", "は被爆を避けた。"},
};

std::string Name(const TCharacter& character) { return std::string(character.Name.view()); }

void Fall(const TFall& fall, std::int32_t level, TCharacter& target) {
  const std::int64_t damage = std::int64_t{level} + fall.ExtraDamage - TotalDefense(target);
  if (damage > 0) {
    target.HP = static_cast<std::int32_t>(std::max<std::int64_t>(target.HP - damage, INT32_MIN));
    PlayOnce(fall.HitSound);
    AddMessage(Name(target) + fall.HitText + std::to_string(damage) + "ダメージ！");
    FlashHit(target);
  } else {
    PlayOnce(fall.MissSound);
    AddMessage(Name(target) + fall.MissText);
  }
}

void Acid(TCharacter& target) {
  const std::int32_t halved = target.HP / 2;
  AddMessage(Name(target) + "は酸を浴びた。（" + std::to_string(target.HP) + "⇒" + std::to_string(halved) + "）");
  PlayOnce("dat\\duty.wav");
  target.HP = halved;
  FlashHit(target);
}

// Whoever is thrown in, the one who sleeps at the inn is the player.
void Inn() {
  GameState.Player.HP = GameState.Player.Base.HPMax;
  PlayOnce("dat\\cap_other03-2.wav");
  AddMessage("お泊り。おやすみなさい。");
}

}  // namespace

void TrapStrike(TCharacter& target) {
  TCard& situation = GameState.Current;
  DREL_ASSERT(IsSet(situation.Exists) && situation.Kind == kKindSituation, "UnitCard");
  const std::string_view name = situation.Name.view();
  const auto fall = std::find_if(std::begin(kFalls), std::end(kFalls), [&](const TFall& f) { return f.Name == name; });
  if (fall != std::end(kFalls)) {
    Fall(*fall, situation.Level, target);
  } else if (name == "酸") {
    Acid(target);
  } else {
    DREL_ASSERT(name == "宿", "UnitCard");
    Inn();
  }
  // Used up at once; the uses in its text count only when it is used from the hand.
  situation.Exists = 0;
}
