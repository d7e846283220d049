#include "game/SavedState.h"

#include <cstdint>

#include "cards/CardCatalogue.h"
#include "game/Invariants.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"

namespace {

constexpr std::int32_t kFirstStep = -8;  // where a new game stands

// The values a status line reads: no money of its own, no maximum HP gained on a step, and never
// less than no active money.
bool FighterSound(const TCharacter& fighter) {
  return fighter.Base.Money == 0 && fighter.Boost.HPMax == 0 && fighter.Boost.Money >= 0;
}

std::string CardProblem(const TCard& card) {
  if (!IsSet(card.Exists)) return "";  // an empty slot's other bytes are stale and never read
  if (!IsCatalogueCard(card.Name.view())) return "a card that is not in the catalogue";
  if (card.Level < 0 || card.Level > kHighestCardLevel) return "a card level outside 0..99";
  // The kind is the same at every place on the road.
  if (card.Kind.view() != BuildCard(card.Name.view(), card.Level, 0).Kind.view()) return "a card of the wrong kind";
  // Hits per strike come from these values; edited, they could make one strike last for hours.
  if (!HasItsLevelsValues(card))
    return card.Kind == kKindThreat ? "an enemy with impossible values" : "a card with values not of its level";
  return "";
}

// The ninja's gift follows the step it is used at, and the road deals it only far along; before
// the first step it would have none to give.
bool HoldsNinjaBeforeTheRoad(const TGameState& state) {
  if (state.Step >= 0) return false;
  auto isNinja = [](const TCard& card) { return IsSet(card.Exists) && card.Name == "忍"_sj; };
  for (const TCard& card : state.Hand)
    if (isNinja(card)) return true;
  for (const TCard& card : state.Road)
    if (isNinja(card)) return true;
  return isNinja(state.Current);
}

}  // namespace

std::string SavedStateProblem(const TGameState& state) {
  // The player walks one step at a time from the first step to the gate, and the road ahead of
  // them is always eight steps long.
  if (state.Step < kFirstStep || state.Step > kGateStep) return "a step outside the road";
  if (state.Stage != StageOf(state.Step)) return "a stage that does not hold the step";
  if (state.RoadEnd < kFirstStep || state.RoadEnd > kGateStep + kRoadSize) return "a road end outside the road";
  // The step's gains are attack, defence and money only.
  if (!FighterSound(state.Player) || state.Player.Boost.ExtraAttacks != 0) return "a player with impossible values";
  for (const TCard& card : state.Hand)
    if (std::string problem = CardProblem(card); !problem.empty()) return problem;
  for (const TCard& card : state.Road)
    if (std::string problem = CardProblem(card); !problem.empty()) return problem;
  if (std::string problem = CardProblem(state.Current); !problem.empty()) return problem;
  if (HoldsNinjaBeforeTheRoad(state)) return "a ninja card before the first step";
  // What every action keeps: a whole road ahead, and the player made of the hand.
  if (std::string broken = BrokenInvariant(state); !broken.empty())
    return "a game that breaks its rules (" + broken + ")";
  return "";
}
