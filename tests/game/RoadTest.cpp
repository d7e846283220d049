/*
 * Tests what the road deals. FillRoadSlot chooses a card for a step: a door at each stage end, the
 * gate at 1282, nothing past it, a job-list card on job steps, and otherwise one of the stage's
 * held, use, threat or situation lists, with coins raised for money jobs. Most tests draw many
 * times with a fixed seed and compare the set of specs seen with the set expected, so a missing
 * entry fails as surely as an extra one. GenerateNextRoadCard advances RoadEnd and fills the first
 * empty road slot, and calling it with a full road, or asking for a stage's list that does not
 * exist, stops with an assertion.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "engine/Random.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/Road.h"
#include "game/StageLists.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState = TGameState{};
    SeedRandom(20261212);
  }

  // Gives the player a job through the hand, as taking the card would.
  static void TakeJob(const char* name) {
    // Slot 7 is overwritten each time, so a later call replaces the earlier job. The recalculation
    // is what lets HasMoneyJob see the new job.
    GameState.Hand[7] = BuildCard(name, 1, GameState.RoadEnd);
    RecalcPlayerBase();
  }
};

// A card written the way the stage lists write it, as UTF-8: "剣" at level 1, "剣3" otherwise.
std::string SpecOf(const TCard& card) {
  std::string spec(card.Name.view());
  // Level 0 is written out, as in "扉0", and only level 1 is left bare.
  if (card.Level != 1) spec += std::to_string(card.Level);
  return Utf8(spec);
}

std::set<std::string> Specs(const char* blankSeparated) {
  std::set<std::string> specs;
  // The words are converted to UTF-8 so they compare equal to what SpecOf returns.
  std::istringstream words{Utf8(blankSeparated)};
  for (std::string word; words >> word;) specs.insert(word);
  return specs;
}

// Every card the step can receive, over many seeded draws.
std::set<std::string> CardsSeenAt(std::int32_t step, int draws = 4000) {
  std::set<std::string> seen;
  for (int i = 0; i < draws; ++i) {
    // RoadEnd is set to the step before every draw, because IsJobStep reads RoadEnd rather than
    // taking a step.
    GameState.RoadEnd = step;
    // Each draw gets a fresh zeroed slot, so nothing is left over from the last one.
    TCard slot{};
    FillRoadSlot(slot, step);
    seen.insert(SpecOf(slot));
  }
  return seen;
}

TEST_F(RoadTest, JobStepsAreTenTimesAPrimePlusFive) {
  std::vector<int> jobSteps;
  for (int step = -30; step <= 1300; ++step) {
    GameState.RoadEnd = step;
    if (IsJobStep()) jobSteps.push_back(step);
  }
  // There are 31 primes from 2 to 127: 2 gives 25 and 127 gives 1275. The next prime, 131, would
  // give 1315, which is past this range, and no negative step qualifies.
  const std::vector<int> expected = {25,  35,  55,  75,   115,  135,  175,  195,  235, 295, 315,
                                     375, 415, 435, 475,  535,  595,  615,  675,  715, 735, 795,
                                     835, 895, 975, 1015, 1035, 1075, 1095, 1135, 1275};
  EXPECT_EQ(expected, jobSteps);
  EXPECT_EQ(31u, jobSteps.size());
  for (int stage = 0; stage <= 11; ++stage) {
    GameState.RoadEnd = StageEnd(stage);
    EXPECT_FALSE(IsJobStep()) << "the end of stage " << stage;
  }
}

TEST_F(RoadTest, EachStageEndsAtItsDoorAndTheRoadAtTheGate) {
  for (int stage = 0; stage <= 10; ++stage) {
    const std::int32_t step = StageEnd(stage);
    // The door's level is the stage number: stage 0 gives "扉0", stage 1 the bare "扉", and stage 2
    // "扉2".
    EXPECT_EQ(std::set<std::string>{Utf8("扉"_sj) + (stage == 1 ? "" : std::to_string(stage))}, CardsSeenAt(step, 20))
        << "step " << step;
  }
  EXPECT_EQ(Specs("門"_sj), CardsSeenAt(1282, 20));
  TCard slot = BuildCard("剣"_sj, 1, GameState.RoadEnd);
  slot.Exists = 0;
  // An empty slot with made-up fields, so that any write past the gate would show in the byte
  // comparison.
  slot.Rect = {1, 2, 3, 4};
  const TCard before = slot;
  FillRoadSlot(slot, 1283);
  EXPECT_EQ(0, std::memcmp(&before, &slot, sizeof slot)) << "beyond the gate the slot stays empty";
}

TEST_F(RoadTest, JobStepsDrawFromTheStagesJobList) {
  const std::map<std::int32_t, const char*> cases = {
      {25, "銭2"_sj},       {35, "銭2"_sj},        {55, "格 侍 商 司"_sj}, {115, "刀2"_sj},
      {195, "電"_sj},       {295, "刀3"_sj},       {375, "電"_sj},         {535, "石 刀4"_sj},
      {675, "忍 奇 悟"_sj}, {835, "菊 電2 心"_sj}, {1275, "心2"_sj},
  };
  // 400 draws are enough to see every entry of a job list of up to four cards; for example, 55 =
  // 10 × 5 + 5 gives one of four job cards.
  for (const auto& [step, expected] : cases) EXPECT_EQ(Specs(expected), CardsSeenAt(step, 400)) << "step " << step;
}

// Every entry of a stage's lists can appear, and nothing else does.
TEST_F(RoadTest, OrdinaryStepsDrawFromTheStagesLists) {
  const struct {
    std::int32_t Step;
    const char* Held;
    const char* Use;
    const char* Threat;
    const char* Situation;
  } cases[] = {
      {-3, "Ｈ2"_sj, "薬 剣 盾 銭 跳"_sj, "", ""},
      {10, "Ｈ2 攻 防"_sj, "薬 剣2 盾2 銭 記 跳"_sj, "犬 鴉 亀"_sj, "穴"_sj},
      {60, "Ｈ3 攻 防 刀"_sj, "薬 剣3 盾3 銭 記 跳2"_sj, "鴉 亀 狼"_sj, "穴 穴2"_sj},
      {150, "Ｈ4 攻2 早"_sj, "薬 剣4 盾4 銭 記 跳 跳2 晶2 晶3"_sj, "狼 熊 巨 岩"_sj, "穴2 穴3"_sj},
      {200, "Ｈ5 防2"_sj, "薬2 剣5 盾5 銭 記 跳3 晶 晶3"_sj, "巨 岩 鷹"_sj, "穴4 穴5"_sj},
      {300, "Ｈ7 攻3 防3"_sj, "薬2 剣6 盾6 記 跳 跳3 晶2 晶4"_sj, "鷹 鷲2 天 悪"_sj, "穴4 爆"_sj},
      {400, "Ｈ9 攻3 防3"_sj, "薬2 剣7 盾7 符 銭 記 晶3"_sj, "鬼 岩2 犬2 巨2"_sj, "穴5"_sj},
      {500, "活5 流2"_sj, "薬3 剣8 盾8 符 銭 跳2 跳3 晶4 源"_sj, "犬2 巨2 鷲3 鵺"_sj, "穴6 酸"_sj},
      {700, "活6 流2"_sj, "槍5 楯5 尾5 尾6 符 銭 記 跳4"_sj, "鵺2 燕 蠍 蝶"_sj, "酸"_sj},
      {900, "活7 攻4 防4 早4"_sj, "薬4 槍6 楯6 尾7 符2 銭 記 跳 跳4 晶2 晶5"_sj, "姫 狂 騎 精"_sj, "穴6 酸"_sj},
      {1100, "活8 流3 早5"_sj, "薬5 槍7 楯7 尾8 符3 銭2 記2 跳2 跳4 晶3 晶5"_sj,
       "死 嵐 竜 鴉3 亀3 狼3 熊3 天2 悪2 鬼2 岩3 犬3 巨3 鷲4 鵺3 燕2 蠍2 蝶2 姫2 狂2 騎2 精2"_sj, "穴7 酸"_sj},
  };
  for (const auto& c : cases) {
    std::set<std::string> expected = Specs(c.Held);
    expected.merge(Specs(c.Use));
    expected.merge(Specs(c.Threat));
    expected.merge(Specs(c.Situation));
    // Every positive step can also draw 宿, while the prologue step -3 cannot; the prologue has no
    // threats or situations either.
    if (c.Step > 0) expected.insert(Utf8("宿"_sj));
    EXPECT_EQ(expected, CardsSeenAt(c.Step)) << "step " << c.Step;
  }
}

TEST_F(RoadTest, TheFinalStagesMastersComeAQuarterOfTheTimeEach) {
  std::map<std::string, int> threats;
  int total = 0;
  for (int i = 0; i < 40000; ++i) {
    GameState.RoadEnd = 1100;
    TCard slot{};
    FillRoadSlot(slot, 1100);
    if (slot.Kind != kKindThreat) continue;
    ++threats[SpecOf(slot)];
    ++total;
  }
  ASSERT_GT(total, 0);
  // The observed share of threats is checked against 10/36 within 0.01.
  EXPECT_NEAR(10.0 / 36, total / 40000.0, 0.01);
  for (const char* master : {"死"_sj, "嵐"_sj, "竜"_sj}) EXPECT_NEAR(0.25, threats[Utf8(master)] / double(total), 0.02);
  EXPECT_NEAR(1.0 / 76, threats[Utf8("鷲4"_sj)] / double(total), 0.005);
  // The odds as the lists tell them.
  const std::vector<TWeightedCardList> lists = ThreatLists(kFinalStage);
  ASSERT_EQ(2u, lists.size());
  // Weight 3 against weight 1 means the three masters share 3/4 of the threats, or 1/4 each. The
  // 19 others share the last 1/4, or 1/76 each, which is what the check on "鷲4" expects.
  EXPECT_EQ(3, lists[0].Weight);
  EXPECT_EQ(3u, lists[0].List.size());
  EXPECT_EQ(1, lists[1].Weight);
  EXPECT_EQ(19u, lists[1].List.size());
  // Stage 9 has a single threat list, so there are no masters there.
  EXPECT_EQ(1u, ThreatLists(9).size());
}

TEST_F(RoadTest, MerchantsFindCoinsOneLevelHigher) {
  TakeJob("商"_sj);
  ASSERT_TRUE(HasMoneyJob());
  // Step 25's job list names "銭2", and a merchant finds it at level 3.
  EXPECT_EQ(Specs("銭3"_sj), CardsSeenAt(25, 20));
  const struct {
    const char* Spec;
    const char* Expected;
  } cases[] = {{"銭"_sj, "銭2"_sj},   {"銭2"_sj, "銭3"_sj}, {"銭9"_sj, "銭9"_sj},
               {"銭12"_sj, "銭9"_sj}, {"晶"_sj, "晶"_sj},   {"剣"_sj, "剣"_sj}};
  for (const auto& c : cases) {
    // A list with a single entry makes the draw certain.
    const std::string_view list[] = {c.Spec};
    TCard slot{};
    slot.Rect = {100, 100, 165, 210};
    PlaceRandomCard(list, slot);
    EXPECT_EQ(Utf8(c.Expected), SpecOf(slot)) << Utf8(c.Spec);
    // The slot takes the built card whole, its rectangle included.
    EXPECT_EQ(0, slot.Rect.Left);
    EXPECT_EQ(110, slot.Rect.Bottom);
  }
}

TEST_F(RoadTest, MathematiciansTooButNoOtherJob) {
  TakeJob("数"_sj);
  EXPECT_EQ(Specs("銭3"_sj), CardsSeenAt(35, 20));
  // TakeJob replaces the merchant-like job with 忍, and the coin goes back to its listed level 2.
  TakeJob("忍"_sj);
  EXPECT_EQ(Specs("銭2"_sj), CardsSeenAt(35, 20));
}

TEST_F(RoadTest, TheRoadGivesTheCardsItNamesAndNoOthers) {
  std::set<std::string> seen;
  // Every step from the first prologue card to the gate, 60 draws each; only names are collected,
  // not levels.
  for (std::int32_t step = -7; step <= kGateStep; ++step) {
    for (int draw = 0; draw < 60; ++draw) {
      GameState.RoadEnd = step;
      TCard slot{};
      FillRoadSlot(slot, step);
      seen.insert(Utf8(slot.Name.view()));
    }
  }
  std::set<std::string> named;
  for (std::string_view name : RoadCardNames()) {
    // Each name must be listed only once, and must exist in the catalogue.
    EXPECT_TRUE(named.insert(Utf8(name)).second) << "named twice: " << Utf8(name);
    EXPECT_TRUE(IsCatalogueCard(name)) << Utf8(name);
  }
  EXPECT_EQ(seen, named);
}

TEST_F(RoadTest, ANewRoadHoldsThePrologue) {
  GameState.RoadEnd = -8;
  // Eight calls from -8 fill steps -7 to 0, and the last one is the level-0 door.
  for (int i = 0; i < 8; ++i) GenerateNextRoadCard();
  EXPECT_EQ(0, GameState.RoadEnd);
  const std::set<std::string> prologue = Specs("Ｈ2 薬 剣 盾 銭 跳"_sj);
  for (int slot = 0; slot < 7; ++slot) {
    EXPECT_EQ(1, GameState.Road[slot].Exists);
    EXPECT_TRUE(prologue.contains(SpecOf(GameState.Road[slot]))) << SpecOf(GameState.Road[slot]);
  }
  EXPECT_SJIS_EQ("[扉v0]"_sj, GameState.Road[7].Caption.view());
}

TEST_F(RoadTest, TheNextCardGoesIntoTheFirstEmptySlot) {
  for (TCard& slot : GameState.Road) slot = BuildCard("薬"_sj, 1, GameState.RoadEnd);
  GameState.Road[3].Exists = 0;
  GameState.Road[6].Exists = 0;
  GameState.RoadEnd = 49;
  // RoadEnd moves from 49 to 50 and the card for step 50 goes into slot 3; that card is the
  // level-1 door. Slot 6 is left empty.
  GenerateNextRoadCard();
  EXPECT_EQ(50, GameState.RoadEnd);
  EXPECT_SJIS_EQ("[扉]"_sj, GameState.Road[3].Caption.view());
  EXPECT_EQ(0, GameState.Road[6].Exists);
}

using RoadDeathTest = RoadTest;

TEST_F(RoadDeathTest, AFullRoadOrAStageWithoutAListStops) {
  for (TCard& slot : GameState.Road) slot = BuildCard("薬"_sj, 1, GameState.RoadEnd);
  // A full road leaves no slot to fill.
  EXPECT_DEATH(GenerateNextRoadCard(), "Assertion failure \\(UnitStage, line");
  // Stage 11 has no held list, and stage -1 has no use list.
  EXPECT_DEATH(HeldList(11), "Assertion failure \\(UnitStage, line");
  EXPECT_DEATH(UseList(-1), "Assertion failure \\(UnitStage, line");
  // Stage 0 has no threat, situation or job list, and stage 11 has neither a threat nor a job
  // list.
  EXPECT_DEATH(ThreatList(0), "Assertion failure \\(UnitStage, line");
  EXPECT_DEATH(ThreatList(11), "Assertion failure \\(UnitStage, line");
  EXPECT_DEATH(SituationList(0), "Assertion failure \\(UnitStage, line");
  EXPECT_DEATH(JobList(0), "Assertion failure \\(UnitStage, line");
  EXPECT_DEATH(JobList(11), "Assertion failure \\(UnitStage, line");
}

}  // namespace
