#include "game/StageTexts.h"

#include <array>

#include "engine/Assert.h"
#include "game/Player.h"
#include "game/Stages.h"

namespace {

// Stages 0..10 and the gate reached with a heavy palm share their numbers; the gate reached with a
// light palm comes last.
constexpr int kLightGateIndex = kGateStage + 1;
constexpr int kStageTextCount = kLightGateIndex + 1;

constexpr std::array<const char*, kStageTextCount> kStageTitles = {
    "仕方ないから歩き出す",
    "掌はいつもいっぱいだ",
    "名前のかわりに職に就く",
    "大きなものの影を通る",
    "稲妻を掌に載せる",
    "天も悪も同じ道を来る",
    "通りすぎたものが戻ってくる",
    "誰かの置いた石を拾う",
    "羽音のなかで耳を澄ます",
    "心がひとつ道に落ちている",
    "最後の道がいちばん長い",
    "掌の石があたたかい",
    "掌が軽い",
};

constexpr std::array<const char*, kStageTextCount> kCompanionLines = {
    "voz。",
    "voz。要らないものを食べる",
    "voz。食べたものの名前を覚えない",
    "voz。重いものほどゆっくり噛む",
    "voz。光る日は食べずに磨いて返す",
    "voz。天も悪も同じ顔で食べる",
    "voz。ときどき来た道を振り返る",
    "voz。石を差し出すと首をかしげる",
    "voz。眠るときはあなたの影に入る",
    "voz。食べたものをなくさずに預かる",
    "voz。もうあまりお腹がすかない",
    "voz。掌の石を見上げている",
    "voz。満ちたりて隣を歩く",
};

int StageTextIndex(int stage, int score) {
  DREL_ASSERT(stage >= 0 && stage <= kGateStage, "UnitData");
  if (stage == kGateStage && score < kNeviraEndingScore) return kLightGateIndex;
  return stage;
}

}  // namespace

std::string StageTitle(int stage, int score) { return kStageTitles[StageTextIndex(stage, score)]; }

std::string CompanionLine(int stage, int score) { return kCompanionLines[StageTextIndex(stage, score)]; }

std::string StageTitle(int stage) { return StageTitle(stage, Score()); }

std::string CompanionLine(int stage) { return CompanionLine(stage, Score()); }
