/*
 * Tests the character routines. Status text is built from the base and boost blocks, totals add
 * the two blocks, healing stops at HPMax, AddCapped stops at 99, and InitCharacter zeroes the
 * whole record. Each case starts from a cleared character and sets only the fields it needs. The
 * death test lists values the status text refuses.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

#include "cards/Character.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// Clears the record with InitCharacter first, so every field the lambda leaves alone is zero.
TCharacter Fighter(const std::function<void(TCharacter&)>& shape) {
  TCharacter character{};
  InitCharacter(character);
  shape(character);
  return character;
}

TEST(CharacterStatusTextTest, ListsTheValuesInTheirOrder) {
  const struct {
    const char* Expected;
    TCharacter Character;
  } cases[] = {
      {"Ｈ6/6 攻4"_sj, Fighter([](TCharacter& c) {
         c.HP = 6;
         c.Base.HPMax = 6;
         c.Base.Attack = 4;
       })},
      {"Ｈ0/0"_sj, Fighter([](TCharacter&) {})},
      {"Ｈ-3/8 【侍】 攻0＋2 防1 早2＋1 銭＋3"_sj, Fighter([](TCharacter& c) {
         c.HP = -3;
         c.Base.HPMax = 8;
         c.Base.Job.assign("侍"_sj);
         c.Boost.Attack = 2;
         c.Base.Defense = 1;
         c.Base.Speed = 2;
         c.Boost.Speed = 1;
         c.Boost.Money = 3;
       })},
      {"Ｈ5/5 攻-1 ＜破壊＞ ＜魔法＞ ＜2回攻撃＞"_sj, Fighter([](TCharacter& c) {
         c.HP = 5;
         c.Base.HPMax = 5;
         c.Base.Attack = -1;
         c.Destroy = 1;
         c.Magic = 1;
         c.Base.ExtraAttacks = 1;
       })},
      // Extra attacks of base and boost add up; money of 0 is not shown.
      {"Ｈ1/1 ＜4回攻撃＞"_sj, Fighter([](TCharacter& c) {
         c.HP = 1;
         c.Base.HPMax = 1;
         c.Base.ExtraAttacks = 1;
         c.Boost.ExtraAttacks = 2;
       })},
      {"Ｈ1/1"_sj, Fighter([](TCharacter& c) {
         c.HP = 1;
         c.Base.HPMax = 1;
         c.Base.ExtraAttacks = 2;
         // Extras that cancel to 0 give no tag at all.
         c.Boost.ExtraAttacks = -2;
       })},
  };
  for (const auto& c : cases) EXPECT_SJIS_EQ(c.Expected, CharacterStatusText(c.Character));
}

TEST(CharacterTest, TotalsAddBaseAndBoost) {
  const TCharacter c = Fighter([](TCharacter& f) {
    f.Base.Attack = 3;
    f.Boost.Attack = 4;
    f.Base.Defense = -1;
    f.Boost.Speed = 2;
  });
  EXPECT_EQ(7, TotalAttack(c));
  EXPECT_EQ(-1, TotalDefense(c));
  EXPECT_EQ(2, TotalSpeed(c));
}

// Heal adds up to Base.HPMax: 2 + 3 gives 5, and 5 + 30 is held at 8. Below zero it simply adds,
// so -4 healed by 1 gives -3.
TEST(CharacterTest, HealStopsAtTheLimit) {
  TCharacter c = Fighter([](TCharacter& f) {
    f.HP = 2;
    f.Base.HPMax = 8;
  });
  Heal(c, 3);
  EXPECT_EQ(5, c.HP);
  Heal(c, 30);
  EXPECT_EQ(8, c.HP);
  c.HP = -4;
  Heal(c, 1);
  EXPECT_EQ(-3, c.HP);
}

TEST(CharacterTest, AddCappedStopsAtNinetyNine) {
  const struct {
    int From, Amount, Expected;
  } cases[] = {{95, 10, 99}, {99, -5, 94}, {0, 99, 99}, {0, 100, 99}, {50, 49, 99}, {3, 4, 7}, {INT_MAX, 1, 99}};
  for (const auto& c : cases) {
    std::int32_t value = c.From;
    AddCapped(value, c.Amount);
    EXPECT_EQ(c.Expected, value) << c.From << " + " << c.Amount;
  }
}

TEST(CharacterTest, ClearingEmptiesEverything) {
  TCharacter c{};
  c.Name.assign("あなた"_sj);
  c.HP = 4;
  c.Base.Job.assign("忍者"_sj);
  c.Base.HPMax = 5;
  c.Boost.Money = 3;
  c.Boost.ExtraAttacks = 1;
  c.Destroy = 1;
  c.Magic = 1;
  InitCharacter(c);
  TCharacter cleared{};
  // After InitCharacter the record matches a value-initialised one byte for byte, so no name, job,
  // stat or flag survives.
  EXPECT_EQ(0, std::memcmp(&c, &cleared, sizeof c));
}

// Base money, a boosted HPMax and negative boost money all stop CharacterStatusText with a
// UnitData assertion rather than producing text.
TEST(CharacterStatusTextDeathTest, RefusesValuesNoFighterHas) {
  const TCharacter withBaseMoney = Fighter([](TCharacter& c) { c.Base.Money = 1; });
  EXPECT_DEATH(CharacterStatusText(withBaseMoney), "Assertion failure \\(UnitData, line");
  const TCharacter withBoostedLimit = Fighter([](TCharacter& c) { c.Boost.HPMax = 1; });
  EXPECT_DEATH(CharacterStatusText(withBoostedLimit), "Assertion failure \\(UnitData, line");
  const TCharacter withDebt = Fighter([](TCharacter& c) { c.Boost.Money = -1; });
  EXPECT_DEATH(CharacterStatusText(withDebt), "Assertion failure \\(UnitData, line");
}

}  // namespace
