#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "game/GameState.h"
#include "game/Situations.h"
#include "support/RulesFixture.h"

namespace {

class SituationsTest : public RulesTest {};

TEST_F(SituationsTest, EachSituationStrikesThePlayerOnceAndIsUsedUp) {
  const struct {
    const char* Situation;
    int Level;
    int Defense;  // from held shields
    int HP;
    const char* Line;
    const char* Sound;
    int HPAfter;
    bool Flash;
  } cases[] = {
      {"穴", 2, 3, 10, "あなたは穴を避けた。", "dat\\suka.wav", 10, false},
      {"穴", 3, 1, 10, "あなたは穴に落ちた。2ダメージ！", "dat\\turn.wav", 8, true},
      {"穴", 5, 0, 3, "あなたは穴に落ちた。5ダメージ！", "dat\\turn.wav", -2, true},
      {"爆", 1, 0, 10, "あなたは被爆した。7ダメージ！", "dat\\zusin.wav", 3, true},
      {"爆", 1, 7, 10, "あなたは被爆を避けた。", "dat\\zusin.wav", 10, false},
      {"酸", 1, 0, 1, "あなたは酸を浴びた。（1⇒0）", "dat\\duty.wav", 0, true},
      {"酸", 3, 5, 7, "あなたは酸を浴びた。（7⇒3）", "dat\\duty.wav", 3, true},
      {"宿", 2, 0, 1, "お泊り。おやすみなさい。", "dat\\cap_other03-2.wav", 16, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.Situation) + std::to_string(c.Level));
    GameState = TGameState{};
    GameState.Player.Name.assign("あなた");
    Hold(7, "Ｈ", 9);
    Hold(6, "Ｈ", 7);
    if (c.Defense > 0) Hold(0, "防", c.Defense);
    GameState.Player.HP = c.HP;
    Stand(c.Situation, c.Level);
    FlashScreen = false;
    MarkLog();
    TrapStrike(GameState.Player);
    EXPECT_EQ(Lines({c.Line}), Log());
    EXPECT_EQ(Lines({c.Sound}), Sounds());
    EXPECT_EQ(c.HPAfter, GameState.Player.HP);
    EXPECT_EQ(0, GameState.Current.Exists);
    EXPECT_EQ(c.Flash, FlashScreen);
  }
}

TEST_F(SituationsTest, AHeldEnemyThrownIntoAPitFlashesItsCardNotTheScreen) {
  TCard& wolf = Hold(3, "狼", 2);  // HP 7, defence 0
  Stand("穴", 4);
  TrapStrike(wolf.Foe);
  EXPECT_EQ(Lines({"[狼v2]は穴に落ちた。4ダメージ！"}), Log());
  EXPECT_EQ(3, wolf.Foe.HP);
  EXPECT_TRUE(FlashHover);
  EXPECT_FALSE(FlashScreen);
}

TEST_F(SituationsTest, TheInnHealsThePlayerWhoeverIsThrownIn) {
  Hold(7, "Ｈ", 6);
  GameState.Player.HP = 2;
  TCard& dog = Hold(2, "犬", 3);
  dog.Foe.HP = 1;
  Stand("宿", 1);
  TrapStrike(dog.Foe);
  EXPECT_EQ(6, GameState.Player.HP);
  EXPECT_EQ(1, dog.Foe.HP);
  EXPECT_EQ(0, GameState.Current.Exists);
}

using SituationsDeathTest = SituationsTest;

TEST_F(SituationsDeathTest, OnlyASituationCanStrike) {
  Stand("犬", 1);
  EXPECT_DEATH(TrapStrike(GameState.Player), "Assertion failure \\(UnitCard");
}

}  // namespace
