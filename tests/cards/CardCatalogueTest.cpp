/*
 * Checks that BuildCard turns a catalogue name, a level and a place on the road into the card the
 * table below describes. Each row is built and compared field by field. Threats carry their stats
 * in Foe and leave Bonus zero; every other kind carries them in Bonus and leaves Foe unnamed and
 * zero. A second test collects the distinct names from the table and checks them against
 * CatalogueNames, then builds each name at three levels. The last two tests cover the road place
 * for the spirit card and the names and levels BuildCard refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardCatalogue.h"
#include "platform/SjisLiteral.h"
#include "support/TestSupport.h"

namespace {

// The expected values: a card's bonus, or a threat's enemy.
struct TValues {
  // Expected job name, compared with Bonus.Job for job cards and with the enemy's Base.Job for
  // threats; empty wherever no job is set. The default initializers let a row name only its
  // nonzero fields, as in {.HPMax = 2, .Attack = 1}.
  const char* Job = "";
  int HPMax = 0;
  int Attack = 0;
  int Defense = 0;
  int Speed = 0;
  // The number of attacks beyond the first, read off the text: ＜3回攻撃＞ in a row goes with 2 here,
  // ＜6回攻撃＞ with 5, ＜2回攻撃＞ with 1.
  int ExtraAttacks = 0;
  // Expected as 1 or 0 in the integer flags Foe.Destroy and Foe.Magic; false for every non-threat,
  // whose foe must be all zero.
  bool Destroy = false;
  bool Magic = false;
};

// One expected card: what BuildCard(Name, Level, RoadEnd) must produce. Caption holds the name in
// brackets, followed by v and the level whenever the level is not 1. For example, 穴 at level 1
// gives [穴] and at level 12 gives [穴v12]; 犬 at level 0 gives [犬v0].
struct TCatalogueCase {
  const char* Name;
  int Level;
  const char* Caption;
  int Price;
  // A string_view so that the test can compare it to kKindThreat by content with == and choose
  // which block holds the values.
  std::string_view Kind;
  const char* Text;
  TValues Values;   // the bonus, or for a threat its enemy
  // Zero unless set. Only the 精 rows set it, and the same name and level give different cards
  // here: 精 at level 2 has ＜破壊＞ at 12 but no ＜破壊＞ and ＜3回攻撃＞ at 959.
  int RoadEnd = 0;  // where on the road the card is built
};

// Rows are grouped by kind, and a name may appear at several levels. The level changes caption,
// text and values, for example 竜 goes from Ｈ18/18 at level 1 to Ｈ51/51 at level 12. Values may be
// zero (菊v0) or negative (数v0 has Defense and Speed -3), so the expectations are not always
// positive.
const std::vector<TCatalogueCase> kCases = {
    // Situations
    {"穴"_sj, 1, "[穴]"_sj, 2, kKindSituation, "1ダメージを受ける"_sj, {}},
    {"穴"_sj, 12, "[穴v12]"_sj, 2, kKindSituation, "12ダメージを受ける"_sj, {}},
    {"爆"_sj, 1, "[爆]"_sj, 0, kKindSituation, "7ダメージを受ける"_sj, {}},
    {"酸"_sj, 1, "[酸]"_sj, 2, kKindSituation, "HPが半分になる"_sj, {}},
    {"酸"_sj, 3, "[酸v3]"_sj, 2, kKindSituation, "HPが半分になる [3回]"_sj, {}},
    {"宿"_sj, 1, "[宿]"_sj, 3, kKindSituation, "HPが全回復する。（無料）"_sj, {}},
    {"宿"_sj, 2, "[宿v2]"_sj, 3, kKindSituation, "HPが全回復する。（無料） [2回]"_sj, {}},
    // Threats: the text is the enemy's status
    {"犬"_sj, 1, "[犬]"_sj, 2, kKindThreat, "Ｈ2/2 攻1"_sj, {.HPMax = 2, .Attack = 1}},
    {"犬"_sj, 0, "[犬v0]"_sj, 2, kKindThreat, "Ｈ0/0 攻1"_sj, {.HPMax = 0, .Attack = 1}},
    {"鴉"_sj, 1, "[鴉]"_sj, 3, kKindThreat, "Ｈ3/3 攻2"_sj, {.HPMax = 3, .Attack = 2}},
    {"鴉"_sj, 2, "[鴉v2]"_sj, 3, kKindThreat, "Ｈ3/3 攻4 早1"_sj, {.HPMax = 3, .Attack = 4, .Speed = 1}},
    {"亀"_sj, 2, "[亀v2]"_sj, 3, kKindThreat, "Ｈ1/1 攻1 防5"_sj, {.HPMax = 1, .Attack = 1, .Defense = 5}},
    {"狼"_sj, 3, "[狼v3]"_sj, 4, kKindThreat, "Ｈ9/9 攻6"_sj, {.HPMax = 9, .Attack = 6}},
    {"熊"_sj, 1, "[熊]"_sj, 4, kKindThreat, "Ｈ6/6 攻4 早1"_sj, {.HPMax = 6, .Attack = 4, .Speed = 1}},
    {"巨"_sj, 2, "[巨v2]"_sj, 4, kKindThreat, "Ｈ11/11 攻3"_sj, {.HPMax = 11, .Attack = 3}},
    {"岩"_sj, 1, "[岩]"_sj, 4, kKindThreat, "Ｈ2/2 攻1 防9"_sj, {.HPMax = 2, .Attack = 1, .Defense = 9}},
    {"鷹"_sj,
     4,
     "[鷹v4]"_sj,
     4,
     kKindThreat,
     "Ｈ6/6 攻9 防4 早4"_sj,
     {.HPMax = 6, .Attack = 9, .Defense = 4, .Speed = 4}},
    {"鷲"_sj,
     4,
     "[鷲v4]"_sj,
     4,
     kKindThreat,
     "Ｈ6/6 攻9 防4 早4"_sj,
     {.HPMax = 6, .Attack = 9, .Defense = 4, .Speed = 4}},
    {"天"_sj,
     2,
     "[天v2]"_sj,
     9,
     kKindThreat,
     "Ｈ13/13 攻8 防5 早1"_sj,
     {.HPMax = 13, .Attack = 8, .Defense = 5, .Speed = 1}},
    {"悪"_sj,
     2,
     "[悪v2]"_sj,
     1,
     kKindThreat,
     "Ｈ2/2 攻8 防2 早1"_sj,
     {.HPMax = 2, .Attack = 8, .Defense = 2, .Speed = 1}},
    {"鬼"_sj, 2, "[鬼v2]"_sj, 4, kKindThreat, "Ｈ16/16 攻6 防4"_sj, {.HPMax = 16, .Attack = 6, .Defense = 4}},
    {"鵺"_sj, 1, "[鵺]"_sj, 3, kKindThreat, "Ｈ12/12 早1 ＜破壊＞"_sj, {.HPMax = 12, .Speed = 1, .Destroy = true}},
    {"鵺"_sj,
     3,
     "[鵺v3]"_sj,
     3,
     kKindThreat,
     "Ｈ12/12 攻6 早1 ＜破壊＞"_sj,
     {.HPMax = 12, .Attack = 6, .Speed = 1, .Destroy = true}},
    {"燕"_sj,
     2,
     "[燕v2]"_sj,
     4,
     kKindThreat,
     "Ｈ6/6 攻7 防3 早3 ＜3回攻撃＞"_sj,
     {.HPMax = 6, .Attack = 7, .Defense = 3, .Speed = 3, .ExtraAttacks = 2}},
    {"蠍"_sj, 1, "[蠍]"_sj, 4, kKindThreat, "Ｈ7/7 防4 ＜6回攻撃＞"_sj, {.HPMax = 7, .Defense = 4, .ExtraAttacks = 5}},
    {"蝶"_sj, 1, "[蝶]"_sj, 4, kKindThreat, "Ｈ4/4 防5 ＜魔法＞"_sj, {.HPMax = 4, .Defense = 5, .Magic = true}},
    {"蝶"_sj,
     2,
     "[蝶v2]"_sj,
     4,
     kKindThreat,
     "Ｈ6/6 防5 早1 ＜魔法＞ ＜2回攻撃＞"_sj,
     {.HPMax = 6, .Defense = 5, .Speed = 1, .ExtraAttacks = 1, .Magic = true}},
    {"姫"_sj,
     1,
     "[姫]"_sj,
     5,
     kKindThreat,
     "Ｈ5/5 防4 ＜魔法＞ ＜2回攻撃＞"_sj,
     {.HPMax = 5, .Defense = 4, .ExtraAttacks = 1, .Magic = true}},
    {"狂"_sj,
     2,
     "[狂v2]"_sj,
     5,
     kKindThreat,
     "Ｈ5/5 防9 早7 ＜破壊＞ ＜3回攻撃＞"_sj,
     {.HPMax = 5, .Defense = 9, .Speed = 7, .ExtraAttacks = 2, .Destroy = true}},
    {"騎"_sj,
     2,
     "[騎v2]"_sj,
     4,
     kKindThreat,
     "Ｈ10/10 攻10 防10 早10"_sj,
     {.HPMax = 10, .Attack = 10, .Defense = 10, .Speed = 10}},
    {"精"_sj,
     2,
     "[精v2]"_sj,
     4,
     kKindThreat,
     "Ｈ4/4 攻2 防2 早2 ＜破壊＞"_sj,
     {.HPMax = 4, .Attack = 2, .Defense = 2, .Speed = 2, .Destroy = true},
     12},
    {"精"_sj,
     1,
     "[精]"_sj,
     4,
     kKindThreat,
     "Ｈ1/1 攻1 防2 早1 ＜2回攻撃＞"_sj,
     {.HPMax = 1, .Attack = 1, .Defense = 2, .Speed = 1, .ExtraAttacks = 1},
     1000},
    {"精"_sj,
     2,
     "[精v2]"_sj,
     4,
     kKindThreat,
     "Ｈ6/6 攻5 防4 早3 ＜3回攻撃＞"_sj,
     {.HPMax = 6, .Attack = 5, .Defense = 4, .Speed = 3, .ExtraAttacks = 2},
     959},
    {"死"_sj,
     1,
     "[死]"_sj,
     7,
     kKindThreat,
     "Ｈ1/1 防7 ＜魔法＞ ＜5回攻撃＞"_sj,
     {.HPMax = 1, .Defense = 7, .ExtraAttacks = 4, .Magic = true}},
    {"嵐"_sj,
     1,
     "[嵐]"_sj,
     0,
     kKindThreat,
     "Ｈ10/10 攻9 ＜2回攻撃＞"_sj,
     {.HPMax = 10, .Attack = 9, .ExtraAttacks = 1}},
    {"竜"_sj,
     1,
     "[竜]"_sj,
     9,
     kKindThreat,
     "Ｈ18/18 攻12 防12 早12"_sj,
     {.HPMax = 18, .Attack = 12, .Defense = 12, .Speed = 12}},
    {"竜"_sj,
     12,
     "[竜v12]"_sj,
     9,
     kKindThreat,
     "Ｈ51/51 攻34 防34 早34"_sj,
     {.HPMax = 51, .Attack = 34, .Defense = 34, .Speed = 34}},
    // Cards used once or several times
    {"記"_sj, 1, "[記]"_sj, 1, kKindUse, "セーブする"_sj, {}},
    {"記"_sj, 2, "[記v2]"_sj, 1, kKindUse, "セーブする [2回]"_sj, {}},
    {"薬"_sj, 1, "[薬]"_sj, 0, kKindUse, "ＨＰが3回復"_sj, {}},
    {"薬"_sj, 9, "[薬v9]"_sj, 0, kKindUse, "ＨＰが27回復"_sj, {}},
    {"剣"_sj, 0, "[剣v0]"_sj, 0, kKindUse, "その瞬間だけ攻撃力＋0"_sj, {}},
    {"剣"_sj, 1, "[剣]"_sj, 0, kKindUse, "その瞬間だけ攻撃力＋1"_sj, {}},
    {"剣"_sj, 3, "[剣v3]"_sj, 0, kKindUse, "その瞬間だけ攻撃力＋3"_sj, {}},
    {"剣"_sj, 12, "[剣v12]"_sj, 0, kKindUse, "その瞬間だけ攻撃力＋12"_sj, {}},
    {"槍"_sj, 5, "[槍v5]"_sj, 0, kKindUse, "その瞬間だけ攻撃力＋10"_sj, {}},
    {"盾"_sj, 2, "[盾v2]"_sj, 0, kKindUse, "その瞬間だけ防御力＋2"_sj, {}},
    {"楯"_sj, 5, "[楯v5]"_sj, 0, kKindUse, "その瞬間だけ防御力＋10"_sj, {}},
    {"尾"_sj, 5, "[尾v5]"_sj, 0, kKindUse, "その瞬間だけ攻撃力＆防御力＋5"_sj, {}},
    {"銭"_sj, 2, "[銭v2]"_sj, 0, kKindUse, "その瞬間だけ銭＋2"_sj, {}},
    {"晶"_sj, 1, "[晶]"_sj, 0, kKindUse, "その瞬間だけ銭＋1 or 敵に1ダメージ。"_sj, {}},
    {"晶"_sj, 5, "[晶v5]"_sj, 4, kKindUse, "その瞬間だけ銭＋1 or 敵に1ダメージ。 [5回]"_sj, {}},
    {"符"_sj, 1, "[符]"_sj, 0, kKindUse, "敵のＨＰを最大値の半分にする。"_sj, {}},
    {"符"_sj, 3, "[符v3]"_sj, 0, kKindUse, "敵のＨＰを最大値の半分にする。 [3回]"_sj, {}},
    {"電"_sj, 2, "[電v2]"_sj, 2, kKindUse, "その瞬間だけプラズマ化 [2回]"_sj, {}},
    {"跳"_sj, 4, "[跳v4]"_sj, 0, kKindUse, "4歩スキップ"_sj, {}},
    {"源"_sj, 1, "[源]"_sj, 2, kKindUse, "水流を産み出す＜無限起動＞"_sj, {}},
    {"源"_sj, 3, "[源v3]"_sj, 2, kKindUse, "水流を産み出す＜無限起動＞（Ver3）"_sj, {}},
    {"悟"_sj, 1, "[悟]"_sj, 1, kKindUse, "商人または司書が数学者になれる。"_sj, {}},
    {"悟"_sj, 2, "[悟v2]"_sj, 1, kKindUse, "商人または司書が数学者になれる。（Ver2）"_sj, {}},
    // Cards that work while held
    {"攻"_sj, 1, "[攻]"_sj, 1, kKindHeld, "攻撃力＋1"_sj, {.Attack = 1}},
    {"攻"_sj, 9, "[攻v9]"_sj, 1, kKindHeld, "攻撃力＋9"_sj, {.Attack = 9}},
    {"防"_sj, 2, "[防v2]"_sj, 1, kKindHeld, "防御力＋2"_sj, {.Defense = 2}},
    {"流"_sj, 3, "[流v3]"_sj, 1, kKindHeld, "攻撃力＆防御力＋3"_sj, {.Attack = 3, .Defense = 3}},
    {"心"_sj,
     2,
     "[心v2]"_sj,
     3,
     kKindHeld,
     "HPMax＆攻＆防＆早＋2"_sj,
     {.HPMax = 2, .Attack = 2, .Defense = 2, .Speed = 2}},
    {"早"_sj, 4, "[早v4]"_sj, 1, kKindHeld, "素早さ＋4"_sj, {.Speed = 4}},
    {"Ｈ"_sj, 1, "[Ｈ]"_sj, 1, kKindHeld, "HPMax＋1"_sj, {.HPMax = 1}},
    {"活"_sj, 5, "[活v5]"_sj, 1, kKindHeld, "HPMax＋10"_sj, {.HPMax = 10}},
    {"石"_sj, 0, "[石v0]"_sj, 0, kKindHeld, "スコア＋0。役には立たない。"_sj, {}},
    {"石"_sj, 5, "[石v5]"_sj, 0, kKindHeld, "スコア＋5。役には立たない。"_sj, {}},
    {"珠"_sj, 1, "[珠]"_sj, 0, kKindHeld, "スコア＋10。虹色の帯が渦巻いている。"_sj, {}},
    // Samurai-only swords
    {"刀"_sj, 1, "[刀]"_sj, 1, kKindSword, "＜侍専用＞攻撃力＋2。"_sj, {.Attack = 2}},
    {"刀"_sj, 4, "[刀v4]"_sj, 1, kKindSword, "＜侍専用＞攻撃力＋5。"_sj, {.Attack = 5}},
    {"菊"_sj,
     1,
     "[菊]"_sj,
     1,
     kKindSword,
     "＜侍専用＞HPMaxHPMax攻攻攻防早＋1"_sj,
     {.HPMax = 2, .Attack = 3, .Defense = 1, .Speed = 1}},
    {"菊"_sj,
     3,
     "[菊v3]"_sj,
     1,
     kKindSword,
     "＜侍専用＞HPMaxHPMax攻攻攻防早＋3。攻撃回数＋2。"_sj,
     {.HPMax = 6, .Attack = 9, .Defense = 3, .Speed = 3, .ExtraAttacks = 2}},
    {"菊"_sj, 0, "[菊v0]"_sj, 1, kKindSword, "＜侍専用＞HPMaxHPMax攻攻攻防早＋0"_sj, {}},
    // Jobs
    {"格"_sj, 1, "[格]"_sj, 2, kKindJob, "格闘家。HPMax＋2。攻＋1。"_sj, {.Job = "格闘家"_sj, .HPMax = 2, .Attack = 1}},
    {"侍"_sj, 1, "[侍]"_sj, 2, kKindJob, "侍。刀を使える。素早さ＋1"_sj, {.Job = "侍"_sj, .Speed = 1}},
    {"侍"_sj, 0, "[侍v0]"_sj, 2, kKindJob, "侍。刀を使える。素早さ＋1"_sj, {.Job = "侍"_sj, .Speed = 1}},
    {"侍"_sj,
     3,
     "[侍v3]"_sj,
     2,
     kKindJob,
     "侍。刀を使える。素早さ＋1。防＋2。"_sj,
     {.Job = "侍"_sj, .Defense = 2, .Speed = 1}},
    {"商"_sj, 0, "[商v0]"_sj, 2, kKindJob, "商人。銭に恵まれる。"_sj, {.Job = "商人"_sj}},
    {"商"_sj, 1, "[商]"_sj, 2, kKindJob, "商人。銭に恵まれる。"_sj, {.Job = "商人"_sj}},
    {"商"_sj, 2, "[商v2]"_sj, 2, kKindJob, "商人。銭に恵まれる。HPMax＋2。"_sj, {.Job = "商人"_sj, .HPMax = 2}},
    {"司"_sj, 1, "[司]"_sj, 2, kKindJob, "司書。いつでもセーブできる。HPMax＋3。"_sj, {.Job = "司書"_sj, .HPMax = 3}},
    {"忍"_sj,
     1,
     "[忍]"_sj,
     4,
     kKindJob,
     "忍者。HPMax攻防早＋5。"_sj,
     {.Job = "忍者"_sj, .HPMax = 5, .Attack = 5, .Defense = 5, .Speed = 5}},
    {"数"_sj,
     0,
     "[数v0]"_sj,
     0,
     kKindJob,
     "数学者。常時セーブ。銭恵まれ。HPMax＋3。"_sj,
     {.Job = "数学者"_sj, .HPMax = 3, .Defense = -3, .Speed = -3}},
    {"数"_sj,
     2,
     "[数v2]"_sj,
     0,
     kKindJob,
     "数学者。常時セーブ。銭恵まれ。HPMax＋9。防早＋3。"_sj,
     {.Job = "数学者"_sj, .HPMax = 9, .Defense = 3, .Speed = 3}},
    {"奇"_sj,
     1,
     "[奇]"_sj,
     2,
     kKindJob,
     "奇術師。ヘンテコができる。HPMax＆素早さ＋3"_sj,
     {.Job = "奇術師"_sj, .HPMax = 3, .Speed = 3}},
    // Story cards
    {"扉"_sj, 0, "[扉v0]"_sj, 99, kKindStory, "内側に目を向ける。2銭かかる。"_sj, {}},
    {"扉"_sj, 10, "[扉v10]"_sj, 99, kKindStory, "内側に目を向ける。2銭かかる。"_sj, {}},
    {"門"_sj, 1, "[門]"_sj, 99, kKindStory, "物語はここで終わる。"_sj, {}},
};

// Compares each stat of a built block with the expected values. Money has no column in TValues, so
// every block built here must hold 0 money.
void ExpectBlock(const TStatBlock& block, const TValues& values) {
  EXPECT_SJIS_EQ(values.Job, block.Job.view());
  EXPECT_EQ(values.HPMax, block.HPMax);
  EXPECT_EQ(values.Attack, block.Attack);
  EXPECT_EQ(values.Defense, block.Defense);
  EXPECT_EQ(values.Speed, block.Speed);
  EXPECT_EQ(0, block.Money);
  EXPECT_EQ(values.ExtraAttacks, block.ExtraAttacks);
}

// The foe's name is checked against the caption for a threat and against "" for other cards. A
// fresh enemy starts at full health, so its HP must equal the expected HPMax (9 for 狼v3). Its
// Boost must be all zero.
void ExpectEnemy(const TCharacter& foe, const char* name, const TValues& values) {
  EXPECT_SJIS_EQ(name, foe.Name.view());
  EXPECT_EQ(values.HPMax, foe.HP);
  ExpectBlock(foe.Base, values);
  ExpectBlock(foe.Boost, {});
  EXPECT_EQ(values.Destroy ? 1 : 0, foe.Destroy);
  EXPECT_EQ(values.Magic ? 1 : 0, foe.Magic);
}

TEST(CardCatalogueTest, BuildsEveryCardAsTheCatalogueSays) {
  for (const TCatalogueCase& c : kCases) {
    SCOPED_TRACE(Utf8(c.Name) + " at level " + std::to_string(c.Level));
    // RoadEnd is passed through, so the 精 rows are built at 12, 1000 or 959 and every other row at
    // 0.
    const TCard card = BuildCard(c.Name, c.Level, c.RoadEnd);
    EXPECT_EQ(1, card.Exists);
    EXPECT_SJIS_EQ(c.Name, card.Name.view());
    EXPECT_SJIS_EQ(c.Caption, card.Caption.view());
    EXPECT_EQ(c.Level, card.Level);
    EXPECT_EQ(c.Price, card.Price);
    EXPECT_SJIS_EQ(c.Kind, card.Kind.view());
    EXPECT_SJIS_EQ(c.Text, card.Text.view());
    // Threats keep their numbers in Foe and leave Bonus empty. Every other kind keeps them in
    // Bonus, with a foe that has no name and no values. A mix-up in either direction fails one of
    // the two checks.
    if (c.Kind == kKindThreat) {
      ExpectBlock(card.Bonus, {});
      // The enemy takes the card's caption as its name, for example [鴉v2] rather than 鴉.
      ExpectEnemy(card.Foe, c.Caption, c.Values);
    } else {
      ExpectBlock(card.Bonus, c.Values);
      ExpectEnemy(card.Foe, "", {});
    }
    // Every card, whatever its kind or level, comes out with the rectangle (0, 0)-(65, 110).
    EXPECT_EQ(0, card.Rect.Left);
    EXPECT_EQ(0, card.Rect.Top);
    EXPECT_EQ(65, card.Rect.Right);
    EXPECT_EQ(110, card.Rect.Bottom);
  }
}

// Counts distinct names, not rows: the table has more rows than names because names repeat at
// other levels.
TEST(CardCatalogueTest, HasSixtyOneCardsAllBuildingAtEveryLevel) {
  std::vector<std::string_view> names;
  for (const TCatalogueCase& c : kCases) {
    // c.Name converts to string_view, so find compares text by content and never by pointer. Each
    // name is kept once, at its first row.
    if (std::find(names.begin(), names.end(), c.Name) == names.end()) names.push_back(c.Name);
  }
  EXPECT_EQ(61u, names.size());
  std::vector<std::string_view> listed = CatalogueNames();
  // Both lists are sorted by byte value before comparing, so CatalogueNames may return its names
  // in any order but must hold exactly these, with no extras and no repeats.
  std::sort(listed.begin(), listed.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, listed) << "the catalogue lists its cards as it builds them";
  for (std::string_view name : names) {
    // 0 and 99 are checked for every name; the death test shows 100 and -1 refused for 石 and 剣. A
    // level-dependent text must stay within 64 bytes even at 99.
    for (int level : {0, 9, 99}) {
      const TCard card = BuildCard(name, level, 0);
      EXPECT_LE(card.Text.Length, 64) << Utf8(name);
      // Every byte is decided, padding included, so a save holds no leftovers.
      const TCard again = BuildCard(name, level, 0);
      EXPECT_EQ(0, std::memcmp(&card, &again, sizeof card)) << Utf8(name);
    }
  }
}

// One step along the road, from 12 to 13, changes the level 2 spirit. The enemy destroys at 12 and
// does not at 13, and its text differs accordingly.
TEST(CardCatalogueTest, SpiritChangesWithThePlaceOnTheRoad) {
  const TCard near = BuildCard("精"_sj, 2, 12);
  const TCard far = BuildCard("精"_sj, 2, 13);
  EXPECT_NE(Utf8(near.Text.view()), Utf8(far.Text.view()));
  EXPECT_EQ(1, near.Foe.Destroy);
  EXPECT_EQ(0, far.Foe.Destroy);
}

using CardCatalogueDeathTest = ::testing::Test;

// Each call must end the process with an assertion message naming UnitCard; the regex escapes the
// parenthesis. The cases are a level one above 99, a negative level, a name not in the catalogue
// and an empty name.
TEST(CardCatalogueDeathTest, RefusesNamesAndLevelsOutsideTheCatalogue) {
  EXPECT_DEATH(BuildCard("石"_sj, 100, 0), "Assertion failure \\(UnitCard, line");
  EXPECT_DEATH(BuildCard("剣"_sj, -1, 0), "Assertion failure \\(UnitCard, line");
  EXPECT_DEATH(BuildCard("猫"_sj, 1, 0), "Assertion failure \\(UnitCard, line");
  // A catalogue name followed by another character is refused, so names are matched whole and
  // never by prefix.
  EXPECT_DEATH(BuildCard("剣3"_sj, 1, 0), "Assertion failure \\(UnitCard, line");
  EXPECT_DEATH(BuildCard("", 1, 0), "Assertion failure \\(UnitCard, line");
}

}  // namespace
