// Which cards each stage's road may hold, as card names with their levels ("剣3"). A list is picked from
// uniformly, so an entry written twice is twice as likely.
#pragma once

#include <span>
#include <string_view>

using TCardList = std::span<const std::string_view>;

// Stages 0 to 10.
TCardList HeldList(int stage);
TCardList UseList(int stage);
// Stages 1 to 10. The final stage's threats are two lists: ThreatList draws which of them is used.
TCardList ThreatList(int stage);
TCardList SituationList(int stage);
TCardList JobList(int stage);
// Every stage has the inn.
TCardList InnList();
