#include "game/StageLists.h"

#include <vector>

#include "engine/Assert.h"
#include "engine/Random.h"
#include "game/Stages.h"

namespace {

using TStageRows = std::vector<std::vector<std::string_view>>;

// Each row is the stage in the comment.
const TStageRows kHeld = {
    {"Ｈ2"},                       // 0
    {"Ｈ2", "攻", "防"},           // 1
    {"Ｈ3", "攻", "防", "刀"},     // 2
    {"Ｈ4", "攻2", "早"},          // 3
    {"Ｈ5", "防2"},                // 4
    {"Ｈ7", "攻3", "防3"},         // 5
    {"Ｈ9", "攻3", "防3"},         // 6
    {"活5", "流2"},                // 7
    {"活6", "流2"},                // 8
    {"活7", "攻4", "防4", "早4"},  // 9
    {"活8", "流3", "早5"},         // 10
};

const TStageRows kUse = {
    {"薬", "剣", "盾", "銭", "跳"},                                                 // 0
    {"薬", "剣2", "盾2", "銭", "記", "跳"},                                         // 1
    {"薬", "剣3", "盾3", "銭", "記", "跳2"},                                        // 2
    {"薬", "剣4", "盾4", "銭", "記", "跳", "跳2", "晶2", "晶3"},                    // 3
    {"薬2", "剣5", "盾5", "銭", "記", "跳3", "晶", "晶3"},                          // 4
    {"薬2", "剣6", "盾6", "記", "跳", "跳3", "晶2", "晶4"},                         // 5: no coin
    {"薬2", "剣7", "盾7", "符", "銭", "記", "晶3"},                                 // 6
    {"薬3", "剣8", "盾8", "符", "銭", "跳2", "跳3", "晶4", "源"},                   // 7
    {"槍5", "楯5", "尾5", "尾6", "符", "銭", "記", "跳4"},                          // 8
    {"薬4", "槍6", "楯6", "尾7", "符2", "銭", "記", "跳", "跳4", "晶2", "晶5"},     // 9
    {"薬5", "槍7", "楯7", "尾8", "符3", "銭2", "記2", "跳2", "跳4", "晶3", "晶5"},  // 10
};

// The prologue has no threats, situations or job steps.
const TStageRows kThreat = {
    {"犬", "鴉", "亀"},           // 1
    {"鴉", "亀", "狼"},           // 2
    {"狼", "熊", "巨", "岩"},     // 3
    {"巨", "岩", "鷹"},           // 4
    {"鷹", "鷲2", "天", "悪"},    // 5
    {"鬼", "岩2", "犬2", "巨2"},  // 6
    {"犬2", "巨2", "鷲3", "鵺"},  // 7
    {"鵺2", "燕", "蠍", "蝶"},    // 8
    {"姫", "狂", "騎", "精"},     // 9
};

// The final stage: three masters, or stronger returns of earlier enemies.
const std::vector<std::string_view> kFinalMasters = {"死", "嵐", "竜"};
const std::vector<std::string_view> kFinalReturns = {"鴉3", "亀3", "狼3", "熊3", "天2", "悪2", "鬼2",
                                                     "岩3", "犬3", "巨3", "鷲4", "鵺3", "燕2", "蠍2",
                                                     "蝶2", "姫2", "狂2", "騎2", "精2"};

const TStageRows kSituation = {
    {"穴"},          // 1
    {"穴", "穴2"},   // 2
    {"穴2", "穴3"},  // 3
    {"穴4", "穴5"},  // 4
    {"穴4", "爆"},   // 5
    {"穴5"},         // 6
    {"穴6", "酸"},   // 7
    {"酸"},          // 8
    {"穴6", "酸"},   // 9
    {"穴7", "酸"},   // 10
};

const TStageRows kJob = {
    {"銭2"},                   // 1
    {"格", "侍", "商", "司"},  // 2
    {"刀2"},                   // 3
    {"電"},                    // 4
    {"刀3"},                   // 5
    {"電"},                    // 6
    {"石", "刀4"},             // 7
    {"忍", "奇", "悟"},        // 8
    {"菊", "電2", "心"},       // 9
    {"心2"},                   // 10
};

const std::vector<std::string_view> kInn = {"宿"};

// Row of a stage in a table whose first row is firstStage; a stage without a row is a
// programming error.
TCardList Row(const TStageRows& rows, int firstStage, int stage) {
  DREL_ASSERT(stage >= firstStage && stage - firstStage < static_cast<int>(rows.size()), "UnitStage");
  return rows[static_cast<std::size_t>(stage - firstStage)];
}

}  // namespace

TCardList HeldList(int stage) { return Row(kHeld, 0, stage); }

TCardList UseList(int stage) { return Row(kUse, 0, stage); }

TCardList ThreatList(int stage) {
  if (stage != kFinalStage) return Row(kThreat, 1, stage);
  return RandomInt(4) < 3 ? kFinalMasters : kFinalReturns;
}

TCardList SituationList(int stage) { return Row(kSituation, 1, stage); }

TCardList JobList(int stage) { return Row(kJob, 1, stage); }

TCardList InnList() { return kInn; }
