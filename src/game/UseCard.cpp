/*
 * Carries out a card's use. UseCard looks the card's name up in kUses and calls the matching
 * effect. The effect changes the player, the battle's enemy or the game state, plays a sound and
 * logs a message, and many effects then remove or consume the card. Weapons and throws also find
 * their row in a second table keyed by name through RowNamed, so such a name must appear in both
 * tables. Uses that need a battle refuse outside one and leave the card where it is.
 */
#include "game/UseCard.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Character.h"
#include "engine/Assert.h"
#include "game/CardChanges.h"
#include "game/CardUses.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/SaveCard.h"
#include "game/Situations.h"
#include "game/SpecialUses.h"
#include "platform/SjisLiteral.h"

namespace {

// Tag passed to every assertion in this file.
constexpr const char* kUnit = "UnitCard";

TCharacter& Player() { return GameState.Player; }
// The enemy of the battle, on the player's step.
TCharacter& Enemy() { return GameState.Current.Foe; }
std::string EnemyName() { return std::string(Enemy().Name.view()); }
std::string Number(std::int64_t n) { return std::to_string(n); }

// The sum is formed in 64 bits before Saturated, so it cannot wrap in 32 bits before being
// clamped; the amount is then reported.
void ActivateMoney(std::int32_t amount) {
  Player().Boost.Money = Saturated(std::int64_t{Player().Boost.Money} + amount);
  PlayOnce("dat\\1109円.wav"_sj);
  AddMessage(Number(amount) + "銭を支払いアクティヴにしました。"_sj);
}

// Cards that raise attack, defence or both until the next step.
struct TWeapon {
  std::string_view Name;
  std::int32_t AttackPerLevel;
  std::int32_t DefensePerLevel;
  const char* Text;  // before the gain
};

// Looked up by card name in UseWeapon, with gains scaling with the card's level: 槍 at level 3
// gives attack 2 × 3 = 6 and no defence.
constexpr TWeapon kWeapons[] = {
    {"剣"_sj, 1, 0, "剣を現出。攻撃力が"_sj},           {"槍"_sj, 2, 0, "槍を現出。攻撃力が"_sj},
    {"盾"_sj, 0, 1, "盾を現出。防御力が"_sj},           {"楯"_sj, 0, 2, "楯を現出。防御力が"_sj},
    {"尾"_sj, 1, 1, "彗尾を現出。攻撃力と防御力が"_sj},
};

// Pit and bomb thrown at the enemy: its defence takes off the damage.
constexpr TFall kThrows[] = {
    {"穴"_sj, 0, "dat\\dun.wav", "を穴に落とした。"_sj, "dat\\suka.wav", "は穴を避けた。"_sj},
    {"爆"_sj, 6, "dat\\zusin.wav", "に爆弾を投げつけた。"_sj, "dat\\zusin.wav", "は爆弾を避けた。"_sj},
};

// Linear search that returns the first row whose Name equals name; a name missing from the table
// fails the assertion.
template <typename Row, std::size_t N>
const Row& RowNamed(const Row (&rows)[N], std::string_view name) {
  const Row* row = std::find_if(rows, rows + N, [&](const Row& r) { return r.Name == name; });
  DREL_ASSERT(row != rows + N, kUnit);
  return *row;
}

void UseRecord(TCard& card) { SaveGame(card, true, false); }

void UseMedicine(TCard& card) {
  const std::int32_t amount = 3 * card.Level;
  Heal(Player(), amount);
  PlayOnce("dat\\water.wav");
  // The whole amount is reported, even when HP stopped at its maximum.
  AddMessage("薬を塗った。ＨＰが"_sj + Number(amount) + "点回復した。"_sj);
  RemoveCard(card);
}

void UseCoin(TCard& card) {
  ActivateMoney(card.Level);
  RemoveCard(card);
}

// In battle the enemy loses one HP; anywhere else one unit of money is activated instead. Either
// way one is consumed.
void UseCrystal(TCard& card) {
  if (InBattle) {
    Enemy().HP = Saturated(std::int64_t{Enemy().HP} - 1);
    PlayOnce("dat\\dh2.wav");
    AddMessage(EnemyName() + "に電光を放った。1ダメージ！"_sj);
  } else {
    ActivateMoney(1);
  }
  ConsumeOne(card);
}

void UseTalisman(TCard& card) {
  if (!InBattle) {
    Refuse(kRefusalSound, kCannotUseHere);
    return;
  }
  // Sets HP to half the maximum rounded up, whatever it was before: HPMax 7 gives (7 + 1) / 2 = 4,
  // which raises an enemy left with less.
  Enemy().HP = (Enemy().Base.HPMax + 1) / 2;
  PlayOnce("dat\\dh.wav");
  AddMessage(EnemyName() + "に符を重ねた。ＨＰを"_sj + Number(Enemy().HP) + "にした！"_sj);
  ConsumeOne(card);
}

void UseWeapon(TCard& card) {
  const TWeapon& weapon = RowNamed(kWeapons, card.Name.view());
  const std::int32_t attack = weapon.AttackPerLevel * card.Level;
  const std::int32_t defense = weapon.DefensePerLevel * card.Level;
  if (weapon.AttackPerLevel != 0) AddCapped(Player().Boost.Attack, attack);
  if (weapon.DefensePerLevel != 0) AddCapped(Player().Boost.Defense, defense);
  PlayOnce("dat\\water.wav");
  // Only one figure is shown, the larger gain; for 尾 both gains equal the level, so that is what
  // appears.
  AddMessage(weapon.Text + Number(std::max(attack, defense)) + "点アップ！"_sj);
  RemoveCard(card);
}

void UsePlasma(TCard& card) {
  GameState.Upgrade = 1;
  PlayOnce("dat\\damage1-2.wav");
  AddMessage("vozがプラズマvozになった！"_sj);
  ConsumeOne(card);
}

// The spring never runs dry.
void UseSpring(TCard& card) { GenerateCard(card, BuildCard("流"_sj, card.Level, GameState.RoadEnd)); }

void UseJoblessJob(TCard&) { Refuse(kRefusalSound, kCannotUseCard); }

// The librarian and the mathematician save whenever they like, for one HP.
void UseSavingJob(TCard& card) { SaveGame(card, false, true); }

void UseJuggler(TCard&) { Reversal(); }

// The ninja's gift changes with the step.
void UseNinja(TCard& card) {
  // A negative step would make % give a negative index into kGifts.
  DREL_ASSERT(GameState.Step >= 0, kUnit);
  constexpr std::string_view kGifts[] = {"流"_sj, "早"_sj, "活"_sj, "符"_sj};
  // Step 5 gives 5 % 4 = 1, the second gift; the gifts repeat every four steps.
  GenerateCard(card, BuildCard(kGifts[GameState.Step % 4], card.Level, GameState.RoadEnd));
}

void UseThrow(TCard& card) {
  if (!InBattle) {
    Refuse(kRefusalSound, kCannotUseHere);
    return;
  }
  Fall(RowNamed(kThrows, card.Name.view()), card.Level, Enemy());
  RemoveCard(card);
}

void UseAcid(TCard& card) {
  if (!InBattle) {
    Refuse(kRefusalSound, kCannotUseHere);
    return;
  }
  // Integer division rounds down: HP 7 becomes 3 and HP 1 becomes 0.
  const std::int32_t halved = Enemy().HP / 2;
  PlayOnce("dat\\duty.wav");
  // Built before the assignment, so the message shows the old HP next to the new one.
  AddMessage(EnemyName() + "に酸を浴びせた。（"_sj + Number(Enemy().HP) + "⇒"_sj + Number(halved) + "）"_sj);
  Enemy().HP = halved;
  ConsumeOne(card);
}

// The inn works in a battle too.
void UseInn(TCard& card) {
  Player().HP = Player().Base.HPMax;
  PlayOnce("dat\\cap_other03-2.wav");
  AddMessage("お泊り。おやすみなさい。"_sj);
  ConsumeOne(card);
}

struct TUse {
  std::string_view Name;
  void (*Effect)(TCard& card);
};

// Maps each name to its effect; effects shared by several names tell them apart by name again.
constexpr TUse kUses[] = {
    {"記"_sj, UseRecord},     {"薬"_sj, UseMedicine},   {"銭"_sj, UseCoin},       {"晶"_sj, UseCrystal},
    {"符"_sj, UseTalisman},   {"剣"_sj, UseWeapon},     {"槍"_sj, UseWeapon},     {"盾"_sj, UseWeapon},
    {"楯"_sj, UseWeapon},     {"尾"_sj, UseWeapon},     {"跳"_sj, Leap},          {"電"_sj, UsePlasma},
    {"心"_sj, UsePlasma},     {"珠"_sj, UsePlasma},     {"源"_sj, UseSpring},     {"悟"_sj, Insight},
    {"格"_sj, UseJoblessJob}, {"侍"_sj, UseJoblessJob}, {"商"_sj, UseJoblessJob}, {"司"_sj, UseSavingJob},
    {"数"_sj, UseSavingJob},  {"奇"_sj, UseJuggler},    {"忍"_sj, UseNinja},      {"穴"_sj, UseThrow},
    {"爆"_sj, UseThrow},      {"酸"_sj, UseAcid},       {"宿"_sj, UseInn},
};

}  // namespace

// An unknown name fails RowNamed's assertion; otherwise the effect receives the card itself.
void UseCard(TCard& card) { RowNamed(kUses, card.Name.view()).Effect(card); }
