/*
 * Moves the player one step down the road. The end of the world, death, a battle or a situation
 * underfoot each take the action instead. A step clears the step's boosts, shifts the road,
 * refills its far end and announces the new card.
 */
#include <string>

#include "cards/CardOperations.h"
#include "cards/Character.h"
#include "game/BoardActions.h"
#include "game/BoardPlaces.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Player.h"
#include "game/Road.h"
#include "game/Situations.h"
#include "game/Stages.h"
#include "game/UnitBattle.h"
#include "platform/SjisLiteral.h"

void Advance() {
  // Only the gate lies ahead of its step; taking it is the one way on.
  if (GameState.Step > StageEnd(kFinalStage)) {
    AddMessage("世界の果てです。"_sj);
    PlayOnce("dat\\dun.wav");
    return;
  }
  // Checked before the battle, so a dead player neither fights nor moves.
  CheckDeath();
  if (Dead) {
    PlayOnce("dat\\残念.wav"_sj);
    AddMessage("死んでしまった。"_sj);
    return;
  }
  if (InBattle) {
    BattleRound(GameState.Player);
    return;
  }
  // A situation underfoot strikes instead of letting the player pass.
  if (IsSet(GameState.Current.Exists) && GameState.Current.Kind == kKindSituation) {
    TrapStrike(GameState.Player);
    return;
  }
  // The step's gains are lost: money activated here must be spent here.
  ClearStatBlock(GameState.Player.Boost);
  GameState.Upgrade = 0;
  AddMessage("進みました。"_sj);
  bool reachedStage = false;
  StepForward(reachedStage);
  PlayOnce(reachedStage ? "dat\\cap_von01-2.wav" : "dat\\thatha.wav");
  AnnounceCurrent();
}

void StepForward(bool& reachedStage) {
  ++GameState.Step;
  // The nearest road card comes underfoot and every later slot moves one nearer.
  GameState.Current = GameState.Road[0];
  for (int slot = 1; slot < kRoadSize; ++slot) GameState.Road[slot - 1] = GameState.Road[slot];
  TCard& farEnd = GameState.Road[kRoadSize - 1];
  // The far slot is emptied before GenerateNextRoadCard runs, and gets the entry rect after it.
  farEnd.Exists = 0;
  GenerateNextRoadCard();
  farEnd.Rect = EntryRect();
  // With a StageEnd of 10, arriving at step 11 raises the stage by one.
  reachedStage = StageEnd(GameState.Stage) < GameState.Step;
  if (reachedStage) {
    ++GameState.Stage;
    AddMessage(StageName(GameState.Stage) + "に到達しました。"_sj);
  }
}

void AnnounceCurrent() {
  const TCard& current = GameState.Current;
  if (current.Kind == kKindThreat) {
    AddMessage(std::string(current.Foe.Name.view()) + "と遭遇した。"_sj);
    // A threat starts its fight at once, and no price is shown for it.
    StartBattle();
    return;
  }
  std::string text = std::string(current.Caption.view()) + "があります。"_sj;
  // Only items show their price in brackets.
  if (IsItemKind(current)) {
    text += '(';
    text += std::to_string(current.Price);
    text += "銭)"_sj;
  }
  AddMessage(text);
}
