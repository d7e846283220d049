/*
 * Holds each stage's card tables as specs of a name and a level, and hands rows out by stage as
 * spans over these static vectors. The held and use tables start at stage 0; the threat, situation
 * and job tables start at stage 1. Row subtracts that first stage to find the index. The final
 * stage draws its threats by weight from two separate lists. RoadCardNames collects every name
 * from every table once by parsing each spec.
 */
#include "game/StageLists.h"

#include <algorithm>
#include <vector>

#include "engine/Assert.h"
#include "engine/Random.h"
#include "game/CardEntry.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"

namespace {

using TStageRows = std::vector<std::vector<std::string_view>>;

// Each row is the stage in the comment.
const TStageRows kHeld = {
    {"Ｈ2"_sj},                                // 0
    {"Ｈ2"_sj, "攻"_sj, "防"_sj},              // 1
    {"Ｈ3"_sj, "攻"_sj, "防"_sj, "刀"_sj},     // 2
    {"Ｈ4"_sj, "攻2"_sj, "早"_sj},             // 3
    {"Ｈ5"_sj, "防2"_sj},                      // 4
    {"Ｈ7"_sj, "攻3"_sj, "防3"_sj},            // 5
    {"Ｈ9"_sj, "攻3"_sj, "防3"_sj},            // 6
    {"活5"_sj, "流2"_sj},                      // 7
    {"活6"_sj, "流2"_sj},                      // 8
    {"活7"_sj, "攻4"_sj, "防4"_sj, "早4"_sj},  // 9
    {"活8"_sj, "流3"_sj, "早5"_sj},            // 10
};

// Row i is stage i. Later rows drop or replace weaker entries, and a repeated entry in a row
// doubles its chance.
const TStageRows kUse = {
    {"薬"_sj, "剣"_sj, "盾"_sj, "銭"_sj, "跳"_sj},                                            // 0
    {"薬"_sj, "剣2"_sj, "盾2"_sj, "銭"_sj, "記"_sj, "跳"_sj},                                 // 1
    {"薬"_sj, "剣3"_sj, "盾3"_sj, "銭"_sj, "記"_sj, "跳2"_sj},                                // 2
    {"薬"_sj, "剣4"_sj, "盾4"_sj, "銭"_sj, "記"_sj, "跳"_sj, "跳2"_sj, "晶2"_sj, "晶3"_sj},   // 3
    {"薬2"_sj, "剣5"_sj, "盾5"_sj, "銭"_sj, "記"_sj, "跳3"_sj, "晶"_sj, "晶3"_sj},            // 4
    {"薬2"_sj, "剣6"_sj, "盾6"_sj, "記"_sj, "跳"_sj, "跳3"_sj, "晶2"_sj, "晶4"_sj},           // 5: no coin
    {"薬2"_sj, "剣7"_sj, "盾7"_sj, "符"_sj, "銭"_sj, "記"_sj, "晶3"_sj},                      // 6
    {"薬3"_sj, "剣8"_sj, "盾8"_sj, "符"_sj, "銭"_sj, "跳2"_sj, "跳3"_sj, "晶4"_sj, "源"_sj},  // 7
    {"槍5"_sj, "楯5"_sj, "尾5"_sj, "尾6"_sj, "符"_sj, "銭"_sj, "記"_sj, "跳4"_sj},            // 8
    {"薬4"_sj, "槍6"_sj, "楯6"_sj, "尾7"_sj, "符2"_sj, "銭"_sj, "記"_sj, "跳"_sj, "跳4"_sj, "晶2"_sj, "晶5"_sj},  // 9
    {"薬5"_sj, "槍7"_sj, "楯7"_sj, "尾8"_sj, "符3"_sj, "銭2"_sj, "記2"_sj, "跳2"_sj, "跳4"_sj, "晶3"_sj,
     "晶5"_sj},  // 10
};

// The prologue has no threats, situations or job steps.
const TStageRows kThreat = {
    {"犬"_sj, "鴉"_sj, "亀"_sj},              // 1
    {"鴉"_sj, "亀"_sj, "狼"_sj},              // 2
    {"狼"_sj, "熊"_sj, "巨"_sj, "岩"_sj},     // 3
    {"巨"_sj, "岩"_sj, "鷹"_sj},              // 4
    {"鷹"_sj, "鷲2"_sj, "天"_sj, "悪"_sj},    // 5
    {"鬼"_sj, "岩2"_sj, "犬2"_sj, "巨2"_sj},  // 6
    {"犬2"_sj, "巨2"_sj, "鷲3"_sj, "鵺"_sj},  // 7
    {"鵺2"_sj, "燕"_sj, "蠍"_sj, "蝶"_sj},    // 8
    {"姫"_sj, "狂"_sj, "騎"_sj, "精"_sj},     // 9
};

// The final stage: three masters, or stronger returns of earlier enemies.
const std::vector<std::string_view> kFinalMasters = {"死"_sj, "嵐"_sj, "竜"_sj};
// Only used at the final stage, as the weight-1 list of ThreatLists.
const std::vector<std::string_view> kFinalReturns = {
    "鴉3"_sj, "亀3"_sj, "狼3"_sj, "熊3"_sj, "天2"_sj, "悪2"_sj, "鬼2"_sj, "岩3"_sj, "犬3"_sj, "巨3"_sj,
    "鷲4"_sj, "鵺3"_sj, "燕2"_sj, "蠍2"_sj, "蝶2"_sj, "姫2"_sj, "狂2"_sj, "騎2"_sj, "精2"_sj};

// Row 0 is stage 1, as in the threat and job tables; Row is called with firstStage 1 for these.
const TStageRows kSituation = {
    {"穴"_sj},             // 1
    {"穴"_sj, "穴2"_sj},   // 2
    {"穴2"_sj, "穴3"_sj},  // 3
    {"穴4"_sj, "穴5"_sj},  // 4
    {"穴4"_sj, "爆"_sj},   // 5
    {"穴5"_sj},            // 6
    {"穴6"_sj, "酸"_sj},   // 7
    {"酸"_sj},             // 8
    {"穴6"_sj, "酸"_sj},   // 9
    {"穴7"_sj, "酸"_sj},   // 10
};

const TStageRows kJob = {
    {"銭2"_sj},                            // 1
    {"格"_sj, "侍"_sj, "商"_sj, "司"_sj},  // 2
    {"刀2"_sj},                            // 3
    {"電"_sj},                             // 4
    {"刀3"_sj},                            // 5
    {"電"_sj},                             // 6
    {"石"_sj, "刀4"_sj},                   // 7
    {"忍"_sj, "奇"_sj, "悟"_sj},           // 8
    {"菊"_sj, "電2"_sj, "心"_sj},          // 9
    {"心2"_sj},                            // 10
};

// Not split by stage: InnList returns this one list for every stage.
const std::vector<std::string_view> kInn = {"宿"_sj};

// Row of a stage in a table whose first row is firstStage; a stage without a row is a
// programming error.
TCardList Row(const TStageRows& rows, int firstStage, int stage) {
  // The stage must fall within the table's rows. Asking kThreat for stage 10 or 11 would fail
  // here.
  DREL_ASSERT(stage >= firstStage && stage - firstStage < static_cast<int>(rows.size()), "UnitStage");
  // Offset by firstStage: with firstStage 1, stage 3 reads rows[2].
  return rows[static_cast<std::size_t>(stage - firstStage)];
}

}  // namespace

TCardList HeldList(int stage) { return Row(kHeld, 0, stage); }

TCardList UseList(int stage) { return Row(kUse, 0, stage); }

std::vector<TWeightedCardList> ThreatLists(int stage) {
  // Stages 1 to 9 read kThreat. Stage 10 has no row there and takes the two final lists instead.
  if (stage != kFinalStage) return {{Row(kThreat, 1, stage), 1}};
  return {{kFinalMasters, 3}, {kFinalReturns, 1}};
}

TCardList ThreatList(int stage) {
  const std::vector<TWeightedCardList> lists = ThreatLists(stage);
  // A single list needs no draw and no random number.
  if (lists.size() == 1) return lists.front().List;
  int total = 0;
  for (const TWeightedCardList& list : lists) total += list.Weight;
  // With weights 3 and 1 the total is 4. A draw below 3 picks the masters; otherwise 3 is taken
  // off and a remaining draw below 1 picks the returns.
  int draw = RandomInt(total);
  for (const TWeightedCardList& list : lists) {
    if (draw < list.Weight) return list.List;
    draw -= list.Weight;
  }
  // Reached only when the draw is at least the total of the weights.
  DREL_ASSERT(false, "UnitStage");
  return {};
}

TCardList SituationList(int stage) { return Row(kSituation, 1, stage); }

TCardList JobList(int stage) { return Row(kJob, 1, stage); }

TCardList InnList() { return kInn; }

std::vector<std::string_view> RoadCardNames() {
  std::vector<std::string_view> names;
  auto add = [&names](std::string_view name) {
    // A linear search keeps names in first-seen order and skips repeats, so a name that appears at
    // several levels is added once.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (const TStageRows* rows : {&kHeld, &kUse, &kThreat, &kSituation, &kJob}) {
    for (const auto& row : *rows) {
      // Only the name part of each spec is kept; the level is dropped.
      for (std::string_view spec : row) add(ParseCardSpec(spec).Name);
    }
  }
  for (const auto* list : {&kFinalMasters, &kFinalReturns, &kInn}) {
    for (std::string_view spec : *list) add(ParseCardSpec(spec).Name);
  }
  // The door and the gate are in no table, so they are added by name at the end.
  add(kDoorCard);
  add(kGateCard);
  return names;
}
