// Which cards each stage's road may hold, as card names with their levels ("剣3"). A list is picked from
// uniformly, so an entry written twice is twice as likely.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/SjisLiteral.h"

using TCardList = std::span<const std::string_view>;

// Each stage ends at a door whose level is the stage, and the road at the gate.
inline constexpr std::string_view kDoorCard = "扉"_sj;
inline constexpr std::string_view kGateCard = "門"_sj;

// Stages 0 to 10.
TCardList HeldList(int stage);
TCardList UseList(int stage);
// Stages 1 to 10. The final stage's threats are two lists: ThreatList draws which of them is used.
TCardList ThreatList(int stage);
// A stage's threat lists with the weights by which ThreatList draws them: one list for stages 1 to
// 9, and for the final stage its masters three times to its returning enemies' once.
struct TWeightedCardList {
  TCardList List;
  int Weight;
};
std::vector<TWeightedCardList> ThreatLists(int stage);
TCardList SituationList(int stage);
TCardList JobList(int stage);
// Every stage has the inn.
TCardList InnList();
// Every card the road can give, each name once: the cards of every list of every stage (the final
// stage's two threat lists both), the inn, the doors and the gate.
std::vector<std::string_view> RoadCardNames();
