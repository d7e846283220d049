#include "game/Road.h"

#include <string>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "engine/Assert.h"
#include "engine/Random.h"
#include "game/CardChanges.h"
#include "game/CardEntry.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"

namespace {

// One placement from a list of a single card (the gate, a door).
void PlaceCard(std::string_view spec, TCard& slot) {
  const std::string_view list[] = {spec};
  PlaceRandomCard(list, slot);
}

// An ordinary step: mostly held, use and threat cards, sometimes a situation, rarely the inn.
void PlaceOrdinaryCard(std::int32_t stage, TCard& slot) {
  if (stage == 0) {
    // The prologue holds no dangers.
    PlaceRandomCard(RandomInt(6) == 0 ? HeldList(0) : UseList(0), slot);
    return;
  }
  const int draw = RandomInt(36);
  if (draw < 10) {
    PlaceRandomCard(HeldList(stage), slot);
  } else if (draw < 20) {
    PlaceRandomCard(UseList(stage), slot);
  } else if (draw < 30) {
    PlaceRandomCard(ThreatList(stage), slot);
  } else if (draw < 35) {
    PlaceRandomCard(SituationList(stage), slot);
  } else {
    PlaceRandomCard(InnList(), slot);
  }
}

}  // namespace

void GenerateNextRoadCard() {
  ++GameState.RoadEnd;
  for (TCard& slot : GameState.Road) {
    if (IsSet(slot.Exists)) continue;
    FillRoadSlot(slot, GameState.RoadEnd);
    return;
  }
  DREL_ASSERT(false, "UnitStage");
}

void FillRoadSlot(TCard& slot, std::int32_t step) {
  // Beyond the gate the road is empty.
  if (step > kGateStep) return;
  if (step == kGateStep) {
    PlaceCard(kGateCard, slot);
    return;
  }
  const std::int32_t stage = StageOf(step);
  if (step == StageEnd(stage)) {
    // Each stage ends at a door whose level is the stage.
    PlaceCard(std::string(kDoorCard) + std::to_string(stage), slot);
  } else if (IsJobStep()) {
    PlaceRandomCard(JobList(stage), slot);
  } else {
    PlaceOrdinaryCard(stage, slot);
  }
}

void PlaceRandomCard(TCardList list, TCard& slot) {
  const TCardSpec spec = ParseCardSpec(list[static_cast<std::size_t>(RandomInt(static_cast<int>(list.size())))]);
  slot = BuildCard(spec.Name, spec.Level, GameState.RoadEnd);
  if (HasMoneyJob() && slot.Name == "銭"_sj) SetCardLevel(slot, slot.Level + 1);
}

bool IsJobStep() { return IsJobStepAt(GameState.RoadEnd); }

bool IsJobStepAt(std::int32_t step) {
  if (step % 10 != 5) return false;
  const std::int32_t p = step / 10;
  if (p <= 1) return false;
  for (std::int32_t i = 2; i * i <= p; ++i) {
    if (p % i == 0) return false;
  }
  return true;
}
