#include "ScorePlan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <vector>

#include "CardRoles.h"
#include "game/StageLists.h"
#include "game/StageTexts.h"
#include "game/Stages.h"

namespace {

constexpr std::int32_t kGemPoints = 10;
// The last step where a plasma card is found: the job step of stage 10.
constexpr std::int32_t kLastPlasmaStep = 1275;
constexpr std::int32_t kEarlyStages = 4;
constexpr std::int32_t kEarlyStepWeight = 10;

enum class TSource { Held, Underfoot, Door };

struct TCandidate {
  TSource Source;
  int Slot;              // the hand slot, for a held card
  std::int32_t Points;   // at the gate
  std::int32_t Held;     // steps it is held until the gate, as they weigh
};

std::int32_t StonePoints(std::int32_t level, std::int32_t step) {
  if (level > 0) return level;
  return step < kLastPlasmaStep ? kGemPoints : 0;
}

// The steps from step to the gate as a slot held over them weighs: in the first four stages, where
// the hand is weakest and every slot counts, a step weighs ten.
std::int32_t HeldWeight(std::int32_t step) {
  const std::int32_t early = std::max(0, StageEnd(kEarlyStages) - std::max(step, 0));
  return kEarlyStepWeight * early + kGateStep - std::max(step, StageEnd(kEarlyStages));
}

std::vector<TCandidate> Candidates(const TGameState& state) {
  std::vector<TCandidate> candidates;
  // A stone in hand is kept unless much is won by leaving it: the steps it is held weigh half.
  const std::int32_t fromHere = HeldWeight(state.Step) / 2;
  for (int slot = 0; slot < kHandSize; ++slot) {
    const TCard& card = state.Hand[static_cast<std::size_t>(slot)];
    if (!IsSet(card.Exists)) continue;
    const TRole role = RoleOf(card);
    if (role == TRole::Gem) candidates.push_back({TSource::Held, slot, kGemPoints, fromHere});
    if (role == TRole::Stone) candidates.push_back({TSource::Held, slot, StonePoints(card.Level, state.Step), fromHere});
  }
  const TCard& underfoot = state.Current;
  const bool onStone = IsSet(underfoot.Exists) && RoleOf(underfoot) == TRole::Stone;
  if (onStone)
    candidates.push_back({TSource::Underfoot, -1, StonePoints(underfoot.Level, state.Step), HeldWeight(state.Step)});
  // The doors not yet opened: those ahead, and the one underfoot while it is still a door.
  const bool onDoor = IsSet(underfoot.Exists) && underfoot.Name.view() == kDoorCard;
  for (std::int32_t stage = state.Stage; stage <= kFinalStage; ++stage) {
    const std::int32_t door = StageEnd(stage);
    if (door < state.Step || (door == state.Step && !onDoor)) continue;
    const std::int32_t level = kDoorStoneLevels[static_cast<std::size_t>(stage)];
    candidates.push_back({TSource::Door, -1, StonePoints(level, door), HeldWeight(door)});
  }
  return candidates;
}

}  // namespace

bool BetterEndingReachable(const TGameState& state) {
  std::vector<std::int32_t> points;
  for (const TCandidate& candidate : Candidates(state)) points.push_back(candidate.Points);
  const auto most = points.begin() + std::min<std::ptrdiff_t>(kMostScoringSlots, std::ssize(points));
  std::partial_sort(points.begin(), most, points.end(), std::greater<>());
  return std::accumulate(points.begin(), most, 0) >= kNeviraEndingScore;
}

TScorePlan PlanScore(const TGameState& state) {
  const std::vector<TCandidate> candidates = Candidates(state);
  const int count = static_cast<int>(candidates.size());
  std::int64_t bestHeld = std::numeric_limits<std::int64_t>::max();
  std::vector<int> best;
  std::vector<int> chosen;
  // Every set of up to the most slots, in order: a few thousand at most.
  auto search = [&](auto& self, int from, std::int32_t points, std::int64_t held) -> void {
    if (points >= kNeviraEndingScore) {
      if (held < bestHeld) {
        bestHeld = held;
        best = chosen;
      }
      return;
    }
    if (static_cast<int>(chosen.size()) == kMostScoringSlots) return;
    for (int i = from; i < count; ++i) {
      const TCandidate& candidate = candidates[static_cast<std::size_t>(i)];
      if (candidate.Points <= 0) continue;
      chosen.push_back(i);
      self(self, i + 1, points + candidate.Points, held + candidate.Held);
      chosen.pop_back();
    }
  };
  search(search, 0, 0, 0);

  TScorePlan plan;
  plan.Reachable = !best.empty();
  for (int i : best) {
    const TCandidate& candidate = candidates[static_cast<std::size_t>(i)];
    if (candidate.Source == TSource::Held) plan.Keep[static_cast<std::size_t>(candidate.Slot)] = true;
    if (candidate.Source == TSource::Underfoot) plan.TakeUnderfoot = true;
  }
  return plan;
}
