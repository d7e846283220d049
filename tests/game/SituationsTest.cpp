/*
 * Checks TrapStrike, which lets the situation card being stood on strike one character once. Each
 * case checks the log line, the sound, the HP change, the screen or card flash, and that the
 * situation card is used up. Further tests show an enemy held in hand can be the target, that the
 * inn heals the player whoever is struck, and that standing on a card that is no situation stops
 * at an assertion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "game/GameState.h"
#include "game/Situations.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"

namespace {

class SituationsTest : public RulesTest {};

TEST_F(SituationsTest, EachSituationStrikesThePlayerOnceAndIsUsedUp) {
  // Rows trace the rules: a level-3 pit against defence 1 deals 2, a level-2 one misses defence 3,
  // and a level-5 pit can take HP below 0; a level-1 bomb deals 7 unless defence reaches 7; acid
  // halves HP rounding down (7 to 3, 1 to 0) whatever the defence; the inn restores HP to 16, the
  // 9 and 7 of the two Ｈ cards.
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
      {"穴"_sj, 2, 3, 10, "あなたは穴を避けた。"_sj, "dat\\suka.wav", 10, false},
      {"穴"_sj, 3, 1, 10, "あなたは穴に落ちた。2ダメージ！"_sj, "dat\\turn.wav", 8, true},
      {"穴"_sj, 5, 0, 3, "あなたは穴に落ちた。5ダメージ！"_sj, "dat\\turn.wav", -2, true},
      {"爆"_sj, 1, 0, 10, "あなたは被爆した。7ダメージ！"_sj, "dat\\zusin.wav", 3, true},
      {"爆"_sj, 1, 7, 10, "あなたは被爆を避けた。"_sj, "dat\\zusin.wav", 10, false},
      {"酸"_sj, 1, 0, 1, "あなたは酸を浴びた。（1⇒0）"_sj, "dat\\duty.wav", 0, true},
      {"酸"_sj, 3, 5, 7, "あなたは酸を浴びた。（7⇒3）"_sj, "dat\\duty.wav", 3, true},
      {"宿"_sj, 2, 0, 1, "お泊り。おやすみなさい。"_sj, "dat\\cap_other03-2.wav", 16, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.Situation) + std::to_string(c.Level));
    GameState = TGameState{};
    GameState.Player.Name.assign("あなた"_sj);
    Hold(7, "Ｈ"_sj, 9);
    Hold(6, "Ｈ"_sj, 7);
    if (c.Defense > 0) Hold(0, "防"_sj, c.Defense);
    GameState.Player.HP = c.HP;
    Stand(c.Situation, c.Level);
    // FlashScreen is cleared first so each row sees only what its own strike sets.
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
  TCard& wolf = Hold(3, "狼"_sj, 2);  // HP 7, defence 0
  Stand("穴"_sj, 4);
  TrapStrike(wolf.Foe);
  EXPECT_EQ(Lines({"[狼v2]は穴に落ちた。4ダメージ！"_sj}), Log());
  EXPECT_EQ(3, wolf.Foe.HP);
  // A card as target flashes the hovered card and leaves the screen alone.
  EXPECT_TRUE(FlashHover);
  EXPECT_FALSE(FlashScreen);
}

TEST_F(SituationsTest, TheInnHealsThePlayerWhoeverIsThrownIn) {
  Hold(7, "Ｈ"_sj, 6);
  GameState.Player.HP = 2;
  TCard& dog = Hold(2, "犬"_sj, 3);
  dog.Foe.HP = 1;
  Stand("宿"_sj, 1);
  // The player is healed to 6, the Ｈ card's level, though the dog was struck and keeps HP 1.
  TrapStrike(dog.Foe);
  EXPECT_EQ(6, GameState.Player.HP);
  EXPECT_EQ(1, dog.Foe.HP);
  EXPECT_EQ(0, GameState.Current.Exists);
}

using SituationsDeathTest = SituationsTest;

TEST_F(SituationsDeathTest, OnlyASituationCanStrike) {
  Stand("犬"_sj, 1);
  // A dog card is no situation, so TrapStrike stops at its assertion.
  EXPECT_DEATH(TrapStrike(GameState.Player), "Assertion failure \\(UnitCard");
}

}  // namespace
