#include "ScorePlan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "CardRoles.h"
#include "cards/CardCatalogue.h"
#include "game/CardEntry.h"
#include "game/Road.h"
#include "game/StageLists.h"
#include "game/StageTexts.h"
#include "game/Stages.h"

namespace {

constexpr std::int32_t kGemPoints = 10;
constexpr std::int32_t kTopLevel = 9;  // voz raises no card past it
constexpr std::int32_t kEarlyStages = 4;
constexpr std::int32_t kEarlyStepWeight = 10;
// A plasma card to buy needs its coins and a slot free on its step: it weighs as a slot held for
// this many late steps.
constexpr std::int64_t kBoughtUnitWeight = 30;
// A heart held is given up for its plasma: its values are lost for the rest of the road.
constexpr std::int64_t kHeartUnitWeight = 15;

enum class TSource { Held, Underfoot, Door };

struct TStone {
  TSource Source;
  int Slot;             // the hand slot, for a held card
  std::int32_t Level;   // a gem counts as a stone already at its ten points
  bool Gem;
  std::int32_t From;    // the step from which it is held: plasma before it cannot raise it
  std::int32_t Held;    // steps it is held until the gate, as they weigh
};

enum class TUnitSource { Held, HeldHeart, Underfoot, Bought };

struct TUnit {
  TUnitSource Source;
  std::int32_t Step;
  std::int32_t Price;
};

// The steps from step to the gate as a slot held over them weighs: in the first four stages, where
// the hand is weakest and every slot counts, a step weighs ten.
std::int32_t HeldWeight(std::int32_t step) {
  const std::int32_t early = std::max(0, StageEnd(kEarlyStages) - std::max(step, 0));
  return kEarlyStepWeight * early + kGateStep - std::max(step, StageEnd(kEarlyStages));
}

std::vector<TStone> Stones(const TGameState& state) {
  std::vector<TStone> stones;
  // A stone in hand is kept unless much is won by leaving it: the steps it is held weigh half.
  const std::int32_t fromHere = HeldWeight(state.Step) / 2;
  for (int slot = 0; slot < kHandSize; ++slot) {
    const TCard& card = state.Hand[static_cast<std::size_t>(slot)];
    if (!IsSet(card.Exists)) continue;
    const TRole role = RoleOf(card);
    if (role == TRole::Gem) stones.push_back({TSource::Held, slot, kGemPoints, true, state.Step, fromHere});
    if (role == TRole::Stone) stones.push_back({TSource::Held, slot, card.Level, false, state.Step, fromHere});
  }
  const TCard& underfoot = state.Current;
  const bool onStone = IsSet(underfoot.Exists) && RoleOf(underfoot) == TRole::Stone;
  if (onStone)
    stones.push_back({TSource::Underfoot, -1, underfoot.Level, false, state.Step, HeldWeight(state.Step)});
  // The doors not yet opened: those ahead, and the one underfoot while it is still a door.
  const bool onDoor = IsSet(underfoot.Exists) && underfoot.Name.view() == kDoorCard;
  for (std::int32_t stage = state.Stage; stage <= kFinalStage; ++stage) {
    const std::int32_t door = StageEnd(stage);
    if (door < state.Step || (door == state.Step && !onDoor)) continue;
    const std::int32_t level = kDoorStoneLevels[static_cast<std::size_t>(stage)];
    stones.push_back({TSource::Door, -1, level, false, door, HeldWeight(door)});
  }
  return stones;
}

// The plasma units of a card, when it is one that makes voz plasma: its uses, which are its level
// for a heart as for lightning (the tenth stage's heart of level 2 makes voz plasma twice).
int UnitsOf(const TCard& card) {
  if (!IsSet(card.Exists)) return 0;
  const TRole role = RoleOf(card);
  return role == TRole::Plasma || role == TRole::Heart ? card.Level : 0;
}

// The plasma a job step gives on average, rounded down: one unit where its list gives nothing but
// lightning or hearts, and one where a sword, two-use lightning and a heart are drawn alike. Its
// price is the dearest of the plasma cards of the list. Worked out once for every job step.
struct TJobPlasma {
  std::int32_t Step = 0;
  int Units = 0;
  std::int32_t Price = 0;
};

const std::vector<TJobPlasma>& JobPlasma() {
  static const std::vector<TJobPlasma> steps = [] {
    std::vector<TJobPlasma> plasma;
    for (std::int32_t step = 1; step < kGateStep; ++step) {
      if (!IsJobStepAt(step)) continue;
      const TCardList list = JobList(StageOf(step));
      TJobPlasma job{step, 0, 0};
      for (std::string_view spec : list) {
        const TCardSpec entry = ParseCardSpec(spec);
        const TCard card = BuildCard(entry.Name, entry.Level, step);
        job.Units += UnitsOf(card);
        if (UnitsOf(card) > 0) job.Price = std::max(job.Price, card.Price);
      }
      job.Units /= static_cast<int>(list.size());
      if (job.Units > 0) plasma.push_back(job);
    }
    return plasma;
  }();
  return steps;
}

std::int64_t UnitWeight(const TUnit& unit) {
  switch (unit.Source) {
    case TUnitSource::Held:
      return 0;
    case TUnitSource::HeldHeart:
      return kHeartUnitWeight;
    case TUnitSource::Underfoot:
    case TUnitSource::Bought:
      break;
  }
  return kBoughtUnitWeight;
}

// Every plasma unit still to be had, in the order of the road: those held first, free.
std::vector<TUnit> Units(const TGameState& state) {
  std::vector<TUnit> units;
  if (IsSet(state.Upgrade)) units.push_back({TUnitSource::Held, state.Step, 0});
  for (const TCard& card : state.Hand) {
    const TUnitSource source = IsSet(card.Exists) && RoleOf(card) == TRole::Heart ? TUnitSource::HeldHeart
                                                                                  : TUnitSource::Held;
    for (int i = 0; i < UnitsOf(card); ++i) units.push_back({source, state.Step, 0});
  }
  for (int i = 0; i < UnitsOf(state.Current); ++i)
    units.push_back({TUnitSource::Underfoot, state.Step, state.Current.Price});
  // The road in sight holds the cards of the steps after the player's, in order.
  for (int slot = 0; slot < kRoadSize; ++slot) {
    const TCard& card = state.Road[slot];
    const std::int32_t step = state.Step + 1 + slot;
    for (int i = 0; i < UnitsOf(card); ++i) units.push_back({TUnitSource::Bought, step, card.Price});
  }
  // Past it, the job steps by what they give on average.
  for (const TJobPlasma& job : JobPlasma()) {
    if (job.Step <= std::max(state.RoadEnd, state.Step)) continue;
    for (int i = 0; i < job.Units; ++i) units.push_back({TUnitSource::Bought, job.Step, job.Price});
  }
  // On one step the free units go first.
  std::stable_sort(units.begin(), units.end(), [](const TUnit& a, const TUnit& b) {
    return a.Step != b.Step ? a.Step < b.Step : UnitWeight(a) < UnitWeight(b);
  });
  return units;
}

// How a set of stones reaches 20 with the units: each unit, in the order of the road, turns a
// level-0 stone held by its step into a gem first, else raises such a stone one level, until the
// points are there. Units used earlier leave the later ones, which can raise any stone, for the rest.
struct TRaised {
  bool Reaches = false;
  std::int64_t Weight = 0;
  std::vector<int> UnitsUsed;
};

TRaised Raise(const std::vector<TStone>& stones, const std::vector<int>& chosen, const std::vector<TUnit>& units) {
  std::vector<std::int32_t> levels;
  std::int32_t points = 0;
  for (int i : chosen) {
    const TStone& stone = stones[static_cast<std::size_t>(i)];
    levels.push_back(stone.Gem ? -1 : stone.Level);
    points += stone.Gem ? kGemPoints : stone.Level;
  }
  TRaised raised;
  for (std::size_t u = 0; u < units.size() && points < kNeviraEndingScore; ++u) {
    int best = -1;
    for (std::size_t c = 0; c < chosen.size(); ++c) {
      const TStone& stone = stones[static_cast<std::size_t>(chosen[c])];
      if (stone.From > units[u].Step || levels[c] < 0 || levels[c] >= kTopLevel) continue;
      if (best < 0 || levels[c] == 0) best = static_cast<int>(c);
      if (levels[c] == 0) break;
    }
    if (best < 0) continue;
    std::int32_t& level = levels[static_cast<std::size_t>(best)];
    points += level == 0 ? kGemPoints : 1;
    level = level == 0 ? -1 : level + 1;
    raised.Weight += UnitWeight(units[u]);
    raised.UnitsUsed.push_back(static_cast<int>(u));
  }
  raised.Reaches = points >= kNeviraEndingScore;
  return raised;
}

}  // namespace

TScorePlan PlanScore(const TGameState& state) {
  const std::vector<TStone> stones = Stones(state);
  const std::vector<TUnit> units = Units(state);
  const int count = static_cast<int>(stones.size());
  std::int64_t bestWeight = std::numeric_limits<std::int64_t>::max();
  std::vector<int> best;
  TRaised bestRaised;
  std::vector<int> chosen;
  // Every set of up to the most slots, in order: a few thousand at most.
  auto search = [&](auto& self, int from, std::int64_t held) -> void {
    if (held >= bestWeight) return;
    if (!chosen.empty()) {
      const TRaised raised = Raise(stones, chosen, units);
      if (raised.Reaches && held + raised.Weight < bestWeight) {
        bestWeight = held + raised.Weight;
        best = chosen;
        bestRaised = raised;
      }
      // A set that reaches 20 without a unit is not bettered by one more stone.
      if (raised.Reaches && raised.UnitsUsed.empty()) return;
    }
    if (static_cast<int>(chosen.size()) == kMostScoringSlots) return;
    for (int i = from; i < count; ++i) {
      chosen.push_back(i);
      self(self, i + 1, held + stones[static_cast<std::size_t>(i)].Held);
      chosen.pop_back();
    }
  };
  search(search, 0, 0);

  TScorePlan plan;
  plan.Reachable = !best.empty();
  for (int i : best) {
    const TStone& stone = stones[static_cast<std::size_t>(i)];
    if (stone.Source == TSource::Held) plan.Keep[static_cast<std::size_t>(stone.Slot)] = true;
    if (stone.Source == TSource::Underfoot) plan.TakeUnderfoot = true;
  }
  plan.Upgrades = static_cast<int>(bestRaised.UnitsUsed.size());
  for (int u : bestRaised.UnitsUsed) {
    const TUnit& unit = units[static_cast<std::size_t>(u)];
    plan.BuyUnderfoot = plan.BuyUnderfoot || unit.Source == TUnitSource::Underfoot;
    plan.UseHeldHeart = plan.UseHeldHeart || unit.Source == TUnitSource::HeldHeart;
    if (unit.Source == TUnitSource::Bought && plan.NextBoughtStep < 0) {
      plan.NextBoughtStep = unit.Step;
      plan.NextBoughtPrice = unit.Price;
    }
  }
  return plan;
}
