/*
 * Acts on the card underfoot. A door costs active money and is replaced by a stone card. A gate
 * ends the game with a report and an ending picked by score. Any other card the player can pay for
 * goes into the hand, unless the hand is full or the job rules forbid it.
 */
#include <string>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Hand.h"
#include "engine/Assert.h"
#include "game/BoardActions.h"
#include "game/CardChanges.h"
#include "game/Feedback.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/Player.h"
#include "game/Report.h"
#include "game/StageTexts.h"
#include "game/Stages.h"
#include "game/StoryRequest.h"
#include "platform/SjisLiteral.h"
#include "story/UnitStory.h"

namespace {

// Tag passed to the assertions below.
constexpr const char* kUnit = "UnitMain";
constexpr std::int32_t kDoorPrice = 2;

// A reference, so callers spend by subtracting from it.
std::int32_t& ActiveMoney() { return GameState.Player.Boost.Money; }

void OpenDoor() {
  TCard& door = GameState.Current;
  if (ActiveMoney() < kDoorPrice) {
    Refuse("dat\\bub.wav", "アクティヴ銭が足りません。"_sj);
    return;
  }
  // Read before ReplaceCard, which overwrites the card that door refers to, level included.
  RequestStory(StageLabel(door.Level));
  ActiveMoney() -= kDoorPrice;
  // Stage indexes kDoorStoneLevels, so it must stay in 0 .. kGateStage.
  DREL_ASSERT(GameState.Stage >= 0 && GameState.Stage <= kGateStage, kUnit);
  ReplaceCard(door, BuildCard("石"_sj, kDoorStoneLevels[static_cast<std::size_t>(GameState.Stage)], GameState.RoadEnd));
}

void TakeGate() {
  Cleared = true;
  // A score at or above the threshold picks the Nevira ending and its report tag.
  if (Score() >= kNeviraEndingScore) {
    WriteReport("【クリアージュ】"_sj);
    RequestStory(kEndingNeviraLabel);
  } else {
    WriteReport("【クリア】"_sj);
    RequestStory(kEndingNormalLabel);
  }
}

void TakeIntoHand() {
  TCard& current = GameState.Current;
  // Checked in order: room in the hand, then a second job, then a sword for a non-samurai; the
  // first failure refuses and nothing is paid.
  if (!HandHasRoom(GameState.Hand)) {
    Refuse(kRefusalSound, "掌中に空きがありません。"_sj);
    return;
  }
  if (current.Kind == kKindJob && !GameState.Player.Base.Job.empty()) {
    Refuse("dat\\bub.wav", "複数の職業には就けません。"_sj);
    return;
  }
  if (current.Kind == kKindSword && GameState.Player.Base.Job.view() != "侍"_sj) {
    Refuse("dat\\bub.wav", "侍専用です。"_sj);
    return;
  }
  ActiveMoney() -= current.Price;
  AddToHand(GameState.Hand, current);
  RecalcPlayerBase();
  // Only Exists changes, so the caption and price read below are still the card's own.
  current.Exists = 0;
  CompactHand(GameState.Hand);
  // Taking a card ends its fight, even the enemy's own card.
  InBattle = false;
  PlayOnce("dat\\popon.wav");
  const std::string caption(current.Caption.view());
  // A price of 0 reads as picked up, not bought.
  if (current.Price > 0)
    AddMessage(caption + "を買いました。("_sj + std::to_string(current.Price) + "銭)"_sj);
  else
    AddMessage(caption + "を拾いました。"_sj);
}

}  // namespace

void ActOnCurrent() {
  const TCard& current = GameState.Current;
  // Doors and gates cost nothing here; only the door charges its own price.
  if (current.Kind == kKindStory) {
    if (current.Name.view() == "扉"_sj) {
      OpenDoor();
    } else {
      DREL_ASSERT(current.Name.view() == "門"_sj, kUnit);
      TakeGate();
    }
    return;
  }
  // Every card has a price, enemies and situations included.
  if (ActiveMoney() >= current.Price) {
    TakeIntoHand();
    return;
  }
  // An enemy or a situation that cannot be paid for is simply there.
  if (IsItemKind(current)) Refuse(kRefusalSound, "アクティヴ銭が足りません。"_sj);
}
