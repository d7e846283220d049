/*
 * Carries out a leap card: ends any battle, steps forward as many times as the card's level, then
 * plays one sound, reports the distance, announces the card underfoot and removes the leap card.
 */
#include <string>

#include "cards/CardOperations.h"
#include "game/BoardActions.h"
#include "game/CardChanges.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/SpecialUses.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"

void Leap(TCard& card) {
  const std::int32_t steps = card.Level;
  InBattle = false;
  AddMessage("跳んだ！"_sj);
  bool reachedStage = false;
  for (std::int32_t i = 0; i < steps; ++i) {
    // Checked before each step, so a leap begun past the final stage's end takes no step at all.
    // The card is still removed, and nothing is announced.
    if (GameState.Step > StageEnd(kFinalStage)) {
      // The steps already taken stand.
      AddMessage("世界の果てです。"_sj);
      PlayOnce("dat\\dun.wav");
      RemoveCard(card);
      return;
    }
    bool reached = false;
    StepForward(reached);
    reachedStage = reachedStage || reached;
  }
  // The stage sound plays if any step of the leap reached a new stage, not just the last one.
  PlayOnce(reachedStage ? "dat\\cap_von01-2.wav" : "dat\\hyuunPer2.wav");
  AddMessage(std::to_string(steps) + "歩分進んだ。"_sj);
  AnnounceCurrent();
  RemoveCard(card);
}
