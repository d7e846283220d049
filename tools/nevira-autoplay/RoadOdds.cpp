/*
 * Builds a stage's step odds from its weighted threat lists and its situation list, each card
 * built from its spec with roadEnd passed on.
 */
#include "RoadOdds.h"

#include "cards/CardCatalogue.h"
#include "game/CardEntry.h"
#include "game/StageLists.h"
#include "game/Stages.h"

namespace {

// Of the 36 kinds of ordinary step, ten are threats and five situations (the inn is one more).
constexpr double kThreatChance = 10.0 / 36;
constexpr double kSituationChance = 5.0 / 36;

TCard Build(std::string_view spec, std::int32_t roadEnd) {
  const TCardSpec parsed = ParseCardSpec(spec);
  return BuildCard(parsed.Name, parsed.Level, roadEnd);
}

}  // namespace

TStageOdds OddsOf(std::int32_t stage, std::int32_t roadEnd) {
  TStageOdds odds;
  // A stage outside 1 to kFinalStage gives empty odds.
  if (stage < 1 || stage > kFinalStage) return odds;
  const std::vector<TWeightedCardList> lists = ThreatLists(stage);
  int total = 0;
  for (const TWeightedCardList& list : lists) total += list.Weight;
  for (const TWeightedCardList& list : lists) {
    for (std::string_view spec : list.List) {
      // The threat chance is shared by the list's weight, then evenly within the list. With
      // weights 3 and 1, each card of a two-card list of weight 3 gets 10/36 × 3/4 / 2 ≈ 0.104.
      const double chance = kThreatChance * list.Weight / total / static_cast<double>(list.List.size());
      odds.Enemies.push_back({FighterOf(Build(spec, roadEnd).Foe), chance});
    }
  }
  const TCardList situations = SituationList(stage);
  for (std::string_view spec : situations)
    odds.Situations.push_back({Build(spec, roadEnd), kSituationChance / static_cast<double>(situations.size())});
  return odds;
}
