// The catalogue of all 61 cards: the only place cards come from.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "cards/CardRecord.h"

inline constexpr std::int32_t kHighestCardLevel = 99;

// A complete card from its one-character name and a level 0..99. The spirit 精 also depends on
// roadEnd, the step the road has been made up to, so the same level differs along the road.
TCard BuildCard(std::string_view name, std::int32_t level, std::int32_t roadEnd);
// Whether a card's values (its price, what it adds in the hand, its enemy's values but the HP a
// fight lowers) are the ones its name gives at its level: nothing in the game changes them once
// the card is built. The spirit's may be those of any place on the road. Name and level must be the
// catalogue's.
bool HasItsLevelsValues(const TCard& card);
// Whether name is one of the 61 cards: a loaded save may hold any text there.
bool IsCatalogueCard(std::string_view name);
// The names of all 61 cards.
std::vector<std::string_view> CatalogueNames();
