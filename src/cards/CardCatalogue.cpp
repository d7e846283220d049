/*
 * Cards come from two fixed tables, one for threats and one for every other card. Each row holds a
 * name, a price and functions of the level. BuildCard looks the name up in both tables and fills a
 * value-initialised TCard from the row it finds. A threat row's values become the card's enemy,
 * whose status is then rendered as the card's text; any other row gives the text and, if present,
 * the hand bonus. HasItsLevelsValues rebuilds a card from its own name and level and compares the
 * results, so the tables are the only source of truth for a card's values.
 */
#include "cards/CardCatalogue.h"

#include <string>

#include "cards/Character.h"
#include "engine/Assert.h"
#include "platform/SjisLiteral.h"

namespace {

// The unit name passed with every DREL_ASSERT in this file.
constexpr const char* kUnit = "UnitCard";

// What a held card adds to the player while it lies in the hand.
struct TBonusValues {
  std::string_view Job{};  // none
  std::int32_t HPMax = 0;
  std::int32_t Attack = 0;
  std::int32_t Defense = 0;
  std::int32_t Speed = 0;
  std::int32_t ExtraAttacks = 0;
};

// The fighting values of a threat's enemy.
struct TFoeValues {
  std::int32_t HPMax = 0;
  std::int32_t Attack = 0;
  std::int32_t Defense = 0;
  std::int32_t Speed = 0;
  // SetFoe turns these two into flag bytes of 1 or 0, which IsSet reads as set or clear.
  bool Destroy = false;
  bool Magic = false;
  std::int32_t ExtraAttacks = 0;
};

// Only the crystal gets dearer with its level.
struct TPrice {
  // A card's price is Fixed plus PerLevel times the level; BuildCard traces an example.
  std::int32_t Fixed = 0;
  std::int32_t PerLevel = 0;
};

// Every card but the threats: its text and bonus are functions of the level n.
struct TItemRow {
  std::string_view Name;
  std::string_view Kind;
  TPrice Price;
  // The rows fill this with captureless lambdas, which convert to plain function pointers.
  std::string (*Text)(std::int32_t n);
  TBonusValues (*Bonus)(std::int32_t n);  // nullptr: the card adds nothing
};

// A threat: its text is its enemy's status.
struct TThreatRow {
  std::string_view Name;
  std::int32_t Price;
  TFoeValues (*Foe)(std::int32_t n, std::int32_t roadEnd);  // only the spirit's depend on the place
};

// Plain decimal text of the level or value, with a minus sign when negative.
std::string Dec(std::int32_t n) { return std::to_string(n); }

// For cards whose level counts their remaining uses.
std::string UsesSuffix(std::int32_t n) { return n > 1 ? " [" + Dec(n) + "回]"_sj : ""; }

// Levels 0 and 1 add nothing; from level 2 up the number is inserted between the two fixed texts.
std::string VersionSuffix(std::int32_t n) { return n > 1 ? "（Ver"_sj + Dec(n) + "）"_sj : ""; }

// Some jobs and swords gain a part only above level 1.
std::int32_t AboveOne(std::int32_t n, std::int32_t value) { return n > 1 ? value : 0; }

// The spirit takes its shape from the place on the road where it appears.
TFoeValues SpiritAt(std::int32_t n, std::int32_t c) {
  // Worked example at level n = 2 and place c = 12: HPMax 2+2 = 4, Attack 2+0, Defense 2+0, Speed
  // 2+0, Destroy true because 12 % 6 == 0, and ExtraAttacks 0. A negative c gives negative
  // remainders, as with c = -7, where -7 % 5 is -2.
  return {.HPMax = n + c % 5,
          .Attack = n + c % 4,
          .Defense = n + c % 3,
          .Speed = n + c % 2,
          .Destroy = c % 6 == 0,
          .ExtraAttacks = c % 3};
}

using N = std::int32_t;

// The threats: the enemy's values as functions of the level n.
const TThreatRow kThreats[] = {
    {"犬"_sj, 2, [](N n, N) { return TFoeValues{.HPMax = 2 * n, .Attack = 1}; }},
    {"鴉"_sj, 3, [](N n, N) { return TFoeValues{.HPMax = 3, .Attack = 2 * n, .Speed = n - 1}; }},
    {"亀"_sj, 3, [](N n, N) { return TFoeValues{.HPMax = 1, .Attack = 1, .Defense = 3 * n - 1}; }},
    {"狼"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = 2 * n + 3, .Attack = 2 * n}; }},
    {"熊"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = 2 * n + 4, .Attack = 2 * n + 2, .Speed = 1}; }},
    {"巨"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = 3 * n + 5, .Attack = n + 1}; }},
    {"岩"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = n + 1, .Attack = 3 * n - 2, .Defense = 9}; }},
    {"鷹"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = n + 2, .Attack = n + 5, .Defense = n, .Speed = n}; }},
    {"鷲"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = n + 2, .Attack = n + 5, .Defense = n, .Speed = n}; }},
    {"天"_sj, 9,
     [](N n, N) { return TFoeValues{.HPMax = 3 * n + 7, .Attack = 3 * n + 2, .Defense = 3 * n - 1, .Speed = 1}; }},
    {"悪"_sj, 1, [](N n, N) { return TFoeValues{.HPMax = 2, .Attack = n + 6, .Defense = 2, .Speed = 1}; }},
    {"鬼"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = 2 * n + 12, .Attack = 2 * n + 2, .Defense = 4}; }},
    {"鵺"_sj, 3, [](N n, N) { return TFoeValues{.HPMax = 12, .Attack = 3 * n - 3, .Speed = 1, .Destroy = true}; }},
    {"燕"_sj, 4,
     [](N n, N) {
       return TFoeValues{.HPMax = n + 4, .Attack = 2 * n + 3, .Defense = 3, .Speed = 3, .ExtraAttacks = n};
     }},
    {"蠍"_sj, 4,
     [](N n, N) { return TFoeValues{.HPMax = 2 * n + 5, .Defense = 4, .Speed = n - 1, .ExtraAttacks = n + 4}; }},
    {"蝶"_sj, 4,
     [](N n, N) {
       // Designated initialisers must follow TFoeValues' declaration order, so Destroy and Magic
       // always sit between Speed and ExtraAttacks.
       return TFoeValues{.HPMax = 2 * n + 2, .Defense = 5, .Speed = n - 1, .Magic = true, .ExtraAttacks = n - 1};
     }},
    {"姫"_sj, 5, [](N n, N) { return TFoeValues{.HPMax = 5, .Defense = 4 * n, .Magic = true, .ExtraAttacks = n}; }},
    {"狂"_sj, 5,
     [](N n, N) {
       return TFoeValues{.HPMax = 4 * n - 3, .Defense = 9, .Speed = 7, .Destroy = true, .ExtraAttacks = n};
     }},
    {"騎"_sj, 4, [](N n, N) { return TFoeValues{.HPMax = n + 8, .Attack = n + 8, .Defense = n + 8, .Speed = n + 8}; }},
    {"精"_sj, 4, [](N n, N place) { return SpiritAt(n, place); }},
    {"死"_sj, 7, [](N n, N) { return TFoeValues{.HPMax = 1, .Defense = 7 * n, .Magic = true, .ExtraAttacks = 4}; }},
    {"嵐"_sj, 0, [](N, N) { return TFoeValues{.HPMax = 10, .Attack = 9, .ExtraAttacks = 1}; }},
    {"竜"_sj, 9,
     [](N n, N) {
       // At level 0 every value is built from 5: HPMax 15, and Attack, Defense and Speed 10 each.
       return TFoeValues{.HPMax = 3 * (n + 5), .Attack = 2 * (n + 5), .Defense = 2 * (n + 5), .Speed = 2 * (n + 5)};
     }},
};

// Every other card: its text and bonus as functions of the level n.
const TItemRow kItems[] = {
    // Situations strike whoever stands on them.
    {"穴"_sj, kKindSituation, {2}, [](N n) { return Dec(n) + "ダメージを受ける"_sj; }, nullptr},
    {"爆"_sj, kKindSituation, {0}, [](N n) { return Dec(n + 6) + "ダメージを受ける"_sj; }, nullptr},
    {"酸"_sj, kKindSituation, {2}, [](N n) { return "HPが半分になる"_sj + UsesSuffix(n); }, nullptr},
    {"宿"_sj, kKindSituation, {3}, [](N n) { return "HPが全回復する。（無料）"_sj + UsesSuffix(n); }, nullptr},

    // Cards used once or several times.
    {"記"_sj, kKindUse, {1}, [](N n) { return "セーブする"_sj + UsesSuffix(n); }, nullptr},
    {"薬"_sj, kKindUse, {0}, [](N n) { return "ＨＰが"_sj + Dec(3 * n) + "回復"_sj; }, nullptr},
    {"剣"_sj, kKindUse, {0}, [](N n) { return "その瞬間だけ攻撃力＋"_sj + Dec(n); }, nullptr},
    {"槍"_sj, kKindUse, {0}, [](N n) { return "その瞬間だけ攻撃力＋"_sj + Dec(2 * n); }, nullptr},
    {"盾"_sj, kKindUse, {0}, [](N n) { return "その瞬間だけ防御力＋"_sj + Dec(n); }, nullptr},
    {"楯"_sj, kKindUse, {0}, [](N n) { return "その瞬間だけ防御力＋"_sj + Dec(2 * n); }, nullptr},
    {"尾"_sj, kKindUse, {0}, [](N n) { return "その瞬間だけ攻撃力＆防御力＋"_sj + Dec(n); }, nullptr},
    {"銭"_sj, kKindUse, {0}, [](N n) { return "その瞬間だけ銭＋"_sj + Dec(n); }, nullptr},
    {"晶"_sj,
     kKindUse,
     {.Fixed = -1, .PerLevel = 1},
     [](N n) { return "その瞬間だけ銭＋1 or 敵に1ダメージ。"_sj + UsesSuffix(n); },
     nullptr},
    {"符"_sj, kKindUse, {0}, [](N n) { return "敵のＨＰを最大値の半分にする。"_sj + UsesSuffix(n); }, nullptr},
    {"電"_sj, kKindUse, {2}, [](N n) { return "その瞬間だけプラズマ化"_sj + UsesSuffix(n); }, nullptr},
    {"跳"_sj, kKindUse, {0}, [](N n) { return Dec(n) + "歩スキップ"_sj; }, nullptr},
    {"源"_sj, kKindUse, {2}, [](N n) { return "水流を産み出す＜無限起動＞"_sj + VersionSuffix(n); }, nullptr},
    {"悟"_sj, kKindUse, {1}, [](N n) { return "商人または司書が数学者になれる。"_sj + VersionSuffix(n); }, nullptr},

    // Cards that work while held.
    {"攻"_sj,
     kKindHeld,
     {1},
     [](N n) { return "攻撃力＋"_sj + Dec(n); },
     [](N n) { return TBonusValues{.Attack = n}; }},
    {"防"_sj,
     kKindHeld,
     {1},
     [](N n) { return "防御力＋"_sj + Dec(n); },
     [](N n) { return TBonusValues{.Defense = n}; }},
    {"流"_sj,
     kKindHeld,
     {1},
     [](N n) { return "攻撃力＆防御力＋"_sj + Dec(n); },
     [](N n) { return TBonusValues{.Attack = n, .Defense = n}; }},
    {"心"_sj,
     kKindHeld,
     {3},
     [](N n) { return "HPMax＆攻＆防＆早＋"_sj + Dec(n); },
     [](N n) { return TBonusValues{.HPMax = n, .Attack = n, .Defense = n, .Speed = n}; }},
    {"早"_sj, kKindHeld, {1}, [](N n) { return "素早さ＋"_sj + Dec(n); }, [](N n) { return TBonusValues{.Speed = n}; }},
    {"Ｈ"_sj, kKindHeld, {1}, [](N n) { return "HPMax＋"_sj + Dec(n); }, [](N n) { return TBonusValues{.HPMax = n}; }},
    {"活"_sj,
     kKindHeld,
     {1},
     [](N n) { return "HPMax＋"_sj + Dec(2 * n); },
     [](N n) { return TBonusValues{.HPMax = 2 * n}; }},
    // Stones and gems count only in the score.
    {"石"_sj, kKindHeld, {0}, [](N n) { return "スコア＋"_sj + Dec(n) + "。役には立たない。"_sj; }, nullptr},
    {"珠"_sj, kKindHeld, {0}, [](N) { return std::string("スコア＋10。虹色の帯が渦巻いている。"_sj); }, nullptr},

    // Swords for the samurai alone.
    {"刀"_sj,
     kKindSword,
     {1},
     [](N n) { return "＜侍専用＞攻撃力＋"_sj + Dec(n + 1) + "。"_sj; },
     [](N n) { return TBonusValues{.Attack = n + 1}; }},
    {"菊"_sj,
     kKindSword,
     {1},
     [](N n) {
       // The extra-attack clause appears only above level 1, matching AboveOne in the bonus. At
       // level 3 the text shows 3 and then 2 extra attacks.
       return "＜侍専用＞HPMaxHPMax攻攻攻防早＋"_sj + Dec(n) + (n > 1 ? "。攻撃回数＋"_sj + Dec(n - 1) + "。"_sj : "");
     },
     [](N n) {
       // At level 2 the sword adds HPMax 4, Attack 6, Defense 2, Speed 2 and 1 extra attack.
       return TBonusValues{
           .HPMax = 2 * n, .Attack = 3 * n, .Defense = n, .Speed = n, .ExtraAttacks = AboveOne(n, n - 1)};
     }},

    // Jobs.
    {"格"_sj,
     kKindJob,
     {2},
     [](N n) { return "格闘家。HPMax＋"_sj + Dec(2 * n) + "。攻＋"_sj + Dec(n) + "。"_sj; },
     [](N n) { return TBonusValues{.Job = "格闘家"_sj, .HPMax = 2 * n, .Attack = n}; }},
    {"侍"_sj,
     kKindJob,
     {2},
     [](N n) { return "侍。刀を使える。素早さ＋1"_sj + (n > 1 ? "。防＋"_sj + Dec(n - 1) + "。"_sj : std::string()); },
     [](N n) { return TBonusValues{.Job = "侍"_sj, .Defense = AboveOne(n, n - 1), .Speed = 1}; }},
    {"商"_sj,
     kKindJob,
     {2},
     [](N n) { return "商人。銭に恵まれる。"_sj + (n > 1 ? "HPMax＋"_sj + Dec(2 * n - 2) + "。"_sj : std::string()); },
     [](N n) { return TBonusValues{.Job = "商人"_sj, .HPMax = AboveOne(n, 2 * n - 2)}; }},
    {"司"_sj,
     kKindJob,
     {2},
     [](N n) { return "司書。いつでもセーブできる。HPMax＋"_sj + Dec(n + 2) + "。"_sj; },
     [](N n) { return TBonusValues{.Job = "司書"_sj, .HPMax = n + 2}; }},
    {"忍"_sj,
     kKindJob,
     {4},
     [](N) { return std::string("忍者。HPMax攻防早＋5。"_sj); },
     [](N) { return TBonusValues{.Job = "忍者"_sj, .HPMax = 5, .Attack = 5, .Defense = 5, .Speed = 5}; }},
    {"数"_sj,
     kKindJob,
     {0},
     [](N n) {
       return "数学者。常時セーブ。銭恵まれ。HPMax＋"_sj + Dec(3 * n + 3) + "。"_sj +
              (n > 1 ? "防早＋"_sj + Dec(3 * n - 3) + "。"_sj : std::string());
     },
     // Below level 1 the mathematician loses defence and speed.
     [](N n) {
       // At level 1 Defense and Speed add 0, as the text omits them. Level 2 gives HPMax 9 and
       // Defense and Speed 3 each.
       return TBonusValues{.Job = "数学者"_sj, .HPMax = 3 * n + 3, .Defense = 3 * n - 3, .Speed = 3 * n - 3};
     }},
    {"奇"_sj,
     kKindJob,
     {2},
     [](N n) { return "奇術師。ヘンテコができる。HPMax＆素早さ＋"_sj + Dec(2 * n + 1); },
     [](N n) { return TBonusValues{.Job = "奇術師"_sj, .HPMax = 2 * n + 1, .Speed = 2 * n + 1}; }},

    // Story cards: the door at each stage's end and the gate.
    {"扉"_sj, kKindStory, {99}, [](N) { return std::string("内側に目を向ける。2銭かかる。"_sj); }, nullptr},
    {"門"_sj, kKindStory, {99}, [](N) { return std::string("物語はここで終わる。"_sj); }, nullptr},
};

// Linear search by exact name. The table is taken by reference so its length is deduced. It
// returns the first match or nullptr, and serves both tables.
template <typename Row, std::size_t Count>
const Row* FindRow(const Row (&table)[Count], std::string_view name) {
  for (const Row& row : table) {
    if (row.Name == name) return &row;
  }
  return nullptr;
}

// TBonusValues has no money, so Bonus.Money keeps the zero of the value-initialised card.
void SetBonus(TStatBlock& bonus, const TBonusValues& values) {
  bonus.Job.assign(values.Job);
  bonus.HPMax = values.HPMax;
  bonus.Attack = values.Attack;
  bonus.Defense = values.Defense;
  bonus.Speed = values.Speed;
  bonus.ExtraAttacks = values.ExtraAttacks;
}

// The enemy carries the card's caption as its name and starts unhurt.
void SetFoe(TCard& card, const TFoeValues& values) {
  // The name comes from the card's Caption, so Caption must already be assigned; BuildCard does
  // this before calling here. On a blank card the name is built from an empty caption, which
  // SameValues ignores.
  TCharacter& foe = card.Foe;
  foe.Name.assign(card.Caption.view());
  // A fresh enemy starts with HP equal to its HPMax.
  foe.HP = values.HPMax;
  foe.Base.HPMax = values.HPMax;
  foe.Base.Attack = values.Attack;
  foe.Base.Defense = values.Defense;
  foe.Base.Speed = values.Speed;
  foe.Base.ExtraAttacks = values.ExtraAttacks;
  foe.Destroy = values.Destroy ? 1 : 0;
  foe.Magic = values.Magic ? 1 : 0;
  // The text is rendered last, after every value it shows has been written.
  card.Text.assign(CharacterStatusText(foe));
}

// With X as the name, level 1 gives "[X]", while level 3 gives "[Xv3]" and level 0 gives "[Xv0]".
std::string Caption(std::string_view name, std::int32_t level) {
  std::string caption = "[" + std::string(name);
  if (level != 1) caption += "v" + Dec(level);
  return caption + "]";
}

}  // namespace

// The level must lie in 0..kHighestCardLevel and the name must be in one of the tables; both are
// asserted before anything is built.
TCard BuildCard(std::string_view name, std::int32_t level, std::int32_t roadEnd) {
  DREL_ASSERT(level >= 0 && level <= kHighestCardLevel, kUnit);
  const TThreatRow* threat = FindRow(kThreats, name);
  const TItemRow* item = FindRow(kItems, name);
  DREL_ASSERT(item != nullptr || threat != nullptr, kUnit);

  // Value-initialised: no bonus, no enemy, zero padding.
  TCard card{};
  // Exactly 1, the only byte value IsSet accepts as set.
  card.Exists = 1;
  card.Name.assign(name);
  card.Caption.assign(Caption(name, level));
  card.Level = level;
  // Every built card is placed at the origin with the card's own width and height.
  card.Rect = {0, 0, kCardWidth, kCardHeight};
  if (threat != nullptr) {
    // A threat's price does not change with its level.
    card.Price = threat->Price;
    card.Kind.assign(kKindThreat);
    SetFoe(card, threat->Foe(level, roadEnd));
  } else {
    // Example for the crystal row, whose Fixed is -1 and PerLevel is 1: at level 3 the price is -1
    // + 1 × 3 = 2.
    card.Price = item->Price.Fixed + item->Price.PerLevel * level;
    card.Kind.assign(item->Kind);
    card.Text.assign(item->Text(level));
    if (item->Bonus != nullptr) SetBonus(card.Bonus, item->Bonus(level));
  }
  return card;
}

namespace {

// Jobs are compared as text and every number is compared, Money included. The padding bytes are
// not compared.
bool SameValues(const TStatBlock& a, const TStatBlock& b) {
  return a.Job.view() == b.Job.view() && a.HPMax == b.HPMax && a.Attack == b.Attack && a.Defense == b.Defense &&
         a.Speed == b.Speed && a.Money == b.Money && a.ExtraAttacks == b.ExtraAttacks;
}

// All but the name and the HP, which a fight lowers.
bool SameValues(const TCharacter& a, const TCharacter& b) {
  // Flags are compared through IsSet, so a stray byte such as 2 counts the same as 0.
  return SameValues(a.Base, b.Base) && SameValues(a.Boost, b.Boost) && IsSet(a.Destroy) == IsSet(b.Destroy) &&
         IsSet(a.Magic) == IsSet(b.Magic);
}

// The spirit's values repeat every 60 places of the road, and a place before the first step
// gives them negative remainders.
constexpr std::int32_t kSpiritPeriod = 60;

// Builds the spirit's enemy for each place in turn on a blank card and stops at the first place
// whose values match.
bool IsSpiritOfSomePlace(const TCharacter& foe, std::int32_t level) {
  // The range -59..59 covers one full period of positive remainders and one of negative
  // remainders. The period is 60 because it is the least common multiple of 5, 4, 3, 2 and 6.
  for (std::int32_t place = 1 - kSpiritPeriod; place < kSpiritPeriod; ++place) {
    TCard spirit{};
    SetFoe(spirit, SpiritAt(level, place));
    if (SameValues(foe, spirit.Foe)) return true;
  }
  return false;
}

}  // namespace

// BuildCard asserts on the name and level, so only catalogue cards may be passed. A road place of
// 0 is used here because the place affects nothing but the spirit's enemy.
bool HasItsLevelsValues(const TCard& card) {
  // The place on the road matters to the spirit's enemy only, which is checked against every place.
  const TCard built = BuildCard(card.Name.view(), card.Level, 0);
  // A threat's built bonus is all zero, so a threat card passes this check only if its own bonus
  // is zero too.
  if (card.Price != built.Price || !SameValues(card.Bonus, built.Bonus)) return false;
  // The spirit's enemy built at place 0 is not used; every place is searched instead.
  if (card.Name.view() == "精"_sj) return IsSpiritOfSomePlace(card.Foe, card.Level);
  return SameValues(card.Foe, built.Foe);
}

bool IsCatalogueCard(std::string_view name) {
  return FindRow(kThreats, name) != nullptr || FindRow(kItems, name) != nullptr;
}

// Lists the item rows first, then the threats, each in table order: 38 plus 23 names.
std::vector<std::string_view> CatalogueNames() {
  std::vector<std::string_view> names;
  for (const TItemRow& row : kItems) names.push_back(row.Name);
  for (const TThreatRow& row : kThreats) names.push_back(row.Name);
  return names;
}
