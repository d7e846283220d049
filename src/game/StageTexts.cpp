/*
 * Chooses a stage's title and companion line from two parallel tables that share one index. Stages
 * 0 to 10 and the gate each have an entry, and the gate has a second entry for a low score.
 * StageTextIndex makes the choice; the one-argument forms pass in the current Score().
 */
#include "game/StageTexts.h"

#include <array>

#include "engine/Assert.h"
#include "game/Player.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"

namespace {

// Stages 0..10 and the gate reached with a heavy palm share their numbers; the gate reached with a
// light palm comes last.
constexpr int kLightGateIndex = kGateStage + 1;
// Stages 0 to 11 plus the light-palm gate make 13 entries in each table.
constexpr int kStageTextCount = kLightGateIndex + 1;

constexpr std::array<const char*, kStageTextCount> kStageTitles = {
    "仕方ないから歩き出す"_sj,
    "掌はいつもいっぱいだ"_sj,
    "名前のかわりに職に就く"_sj,
    "大きなものの影を通る"_sj,
    "稲妻を掌に載せる"_sj,
    "天も悪も同じ道を来る"_sj,
    "通りすぎたものが戻ってくる"_sj,
    "誰かの置いた石を拾う"_sj,
    "羽音のなかで耳を澄ます"_sj,
    "心がひとつ道に落ちている"_sj,
    "最後の道がいちばん長い"_sj,
    "掌の石があたたかい"_sj,
    "掌が軽い"_sj,
};

constexpr std::array<const char*, kStageTextCount> kCompanionLines = {
    "voz。"_sj,
    "voz。要らないものを食べる"_sj,
    "voz。食べたものの名前を覚えない"_sj,
    "voz。重いものほどゆっくり噛む"_sj,
    "voz。光る日は食べずに磨いて返す"_sj,
    "voz。天も悪も同じ顔で食べる"_sj,
    "voz。ときどき来た道を振り返る"_sj,
    "voz。石を差し出すと首をかしげる"_sj,
    "voz。眠るときはあなたの影に入る"_sj,
    "voz。食べたものをなくさずに預かる"_sj,
    "voz。もうあまりお腹がすかない"_sj,
    "voz。掌の石を見上げている"_sj,
    "voz。満ちたりて隣を歩く"_sj,
};

int StageTextIndex(int stage, int score) {
  DREL_ASSERT(stage >= 0 && stage <= kGateStage, "UnitData");
  // Only the gate depends on score. A score of 19 gives index 12, the light palm; a score of 20
  // keeps index 11.
  if (stage == kGateStage && score < kNeviraEndingScore) return kLightGateIndex;
  return stage;
}

}  // namespace

std::string StageTitle(int stage, int score) { return kStageTitles[StageTextIndex(stage, score)]; }

std::string CompanionLine(int stage, int score) { return kCompanionLines[StageTextIndex(stage, score)]; }

std::string StageTitle(int stage) { return StageTitle(stage, Score()); }

std::string CompanionLine(int stage) { return CompanionLine(stage, Score()); }
