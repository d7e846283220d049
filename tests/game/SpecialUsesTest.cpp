/*
 * Checks two special uses reached through UseCard: the leap (跳), which moves the player forward by
 * its level in steps and stops at the gate, and the reversal (奇), which turns the road's order up
 * to the gate. The fixture seeds the random source to 77 and gives the player HP 9 from a level-9
 * Ｈ card. Arrival rebuilds the line logged on reaching a card, so a leap's log can be compared
 * with whatever card the seed dealt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "engine/Random.h"
#include "game/GameState.h"
#include "game/Road.h"
#include "game/Stages.h"
#include "game/UnitBattle.h"
#include "game/UseCard.h"
#include "platform/SjisLiteral.h"
#include "support/RulesFixture.h"

namespace {

class SpecialUsesTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    SeedRandom(77);
    Hold(7, "Ｈ"_sj, 9);
    GameState.Player.HP = 9;
  }

  static std::string Arrival(const TCard& card) {
    // Enemies are met by their foe's name; situations and story cards show no price, and other
    // cards add theirs in 銭.
    if (card.Kind == kKindThreat) return std::string(card.Foe.Name.view()) + "と遭遇した。"_sj;
    std::string text = std::string(card.Caption.view()) + "があります。"_sj;
    if (card.Kind != kKindSituation && card.Kind != kKindStory) text += "(" + std::to_string(card.Price) + "銭)"_sj;
    return text;
  }
};

TEST_F(SpecialUsesTest, TheLeapTakesItsStepsKeepingTheStepsGainsAndEndingTheBattle) {
  StandAt(20);
  Stand("狼"_sj, 1);
  StartBattle();
  GameState.Player.Boost.Attack = 4;
  GameState.Upgrade = 1;
  // Road[2] is three steps ahead of step 20, where the leap lands; it is copied before the road
  // moves.
  const TCard landing = GameState.Road[2];
  TCard& leap = Hold(0, "跳"_sj, 3);
  UseCard(leap);
  std::vector<std::string> expected = Lines({"跳んだ！"_sj, "3歩分進んだ。"_sj});
  expected.push_back(Utf8(Arrival(landing)));
  EXPECT_EQ(expected, Log());
  EXPECT_EQ(Lines({"dat\\hyuunPer2.wav"}), Sounds());
  EXPECT_EQ(23, GameState.Step);
  // Road end 31 is the landing step 23 plus the eight road slots.
  EXPECT_EQ(31, GameState.RoadEnd);
  EXPECT_EQ(0, leap.Exists);
  // Boost.Attack and Upgrade survive the leap, and the battle stays on only if the landing card is
  // an enemy.
  EXPECT_EQ(4, GameState.Player.Boost.Attack);
  EXPECT_EQ(1, GameState.Upgrade);
  EXPECT_EQ(landing.Kind == kKindThreat, InBattle);
}

TEST_F(SpecialUsesTest, ALeapOverAStageEndSoundsTheNewStage) {
  StandAt(49);
  TCard& leap = Hold(0, "跳"_sj, 2);
  UseCard(leap);
  // A level-2 leap from 49 passes 50, stage 1's last step, so the second log line announces stage
  // 2 and its sound is the only one played.
  EXPECT_EQ(Utf8("Stage2に到達しました。"_sj), Log().at(1));
  EXPECT_EQ(Lines({"dat\\cap_von01-2.wav"}), Sounds());
  EXPECT_EQ(2, GameState.Stage);
}

TEST_F(SpecialUsesTest, TheLeapStopsAtTheEndOfTheWorld) {
  // A level-3 leap from 1280 would reach 1283 but stops at 1282, the gate, with the 門 card
  // current.
  StandAt(1280);
  TCard& leap = Hold(0, "跳"_sj, 3);
  UseCard(leap);
  EXPECT_EQ(Lines({"跳んだ！"_sj, "Endingに到達しました。"_sj, "世界の果てです。"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\dun.wav"}), Sounds());
  EXPECT_EQ(1282, GameState.Step);
  EXPECT_SJIS_EQ("門"_sj, GameState.Current.Name.view());
  EXPECT_EQ(0, leap.Exists);
}

TEST_F(SpecialUsesTest, TheReversalTurnsTheRoadUpToItsLastOrdinaryCard) {
  // Only slots 0, 1 and 3 hold cards, so the two before the empty slot trade places and the gate
  // card stays put.
  for (TCard& slot : GameState.Road) slot.Exists = 0;
  GameState.Road[0] = BuildCard("犬"_sj, 1, GameState.RoadEnd);
  GameState.Road[0].Rect = {5, 5, 70, 115};
  GameState.Road[1] = BuildCard("剣"_sj, 1, GameState.RoadEnd);
  GameState.Road[1].Rect = {80, 5, 145, 115};
  GameState.Road[3] = BuildCard("門"_sj, 1, GameState.RoadEnd);
  TCard& juggler = Hold(0, "奇"_sj, 1);
  UseCard(juggler);
  EXPECT_EQ(Lines({"ヘンテコ～ッ"_sj}), Log());
  EXPECT_EQ(Lines({"dat\\ヘンテコの魔法.wav"_sj}), Sounds());
  EXPECT_SJIS_EQ("剣"_sj, GameState.Road[0].Name.view());
  EXPECT_EQ(80, GameState.Road[0].Rect.Left);  // it glides from where it lay
  EXPECT_SJIS_EQ("犬"_sj, GameState.Road[1].Name.view());
  EXPECT_EQ(0, GameState.Road[2].Exists);
  EXPECT_SJIS_EQ("門"_sj, GameState.Road[3].Name.view());
  // The juggler card is not used up.
  EXPECT_EQ(1, juggler.Exists);
}

TEST_F(SpecialUsesTest, TheReversalOfAFullRoadTurnsAllEight) {
  // At step 300 all eight slots are filled, so slot n ends with the caption that stood in slot 7 -
  // n.
  StandAt(300);
  std::vector<std::string> before;
  for (const TCard& card : GameState.Road) before.push_back(Utf8(card.Caption.view()));
  UseCard(Hold(0, "奇"_sj, 2));
  for (int slot = 0; slot < kRoadSize; ++slot)
    EXPECT_EQ(before[static_cast<std::size_t>(kRoadSize - 1 - slot)], Utf8(GameState.Road[slot].Caption.view()));
}

TEST_F(SpecialUsesTest, TheReversalBesideTheGateAloneMovesNothing) {
  // With the gate as the only card on the road, nothing is turned.
  for (TCard& slot : GameState.Road) slot.Exists = 0;
  GameState.Road[0] = BuildCard("門"_sj, 1, GameState.RoadEnd);
  UseCard(Hold(0, "奇"_sj, 1));
  EXPECT_SJIS_EQ("門"_sj, GameState.Road[0].Name.view());
  EXPECT_EQ(0, GameState.Road[1].Exists);
}

}  // namespace
