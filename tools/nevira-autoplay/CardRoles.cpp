/*
 * Finds a card's role and boost by its name. Each listed name is turned into a two-byte key once,
 * and every lookup compares the card's key with those keys in list order. A name that is not
 * exactly two bytes long, or is not listed, gives no role and no boost.
 */
#include "CardRoles.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/SjisLiteral.h"

namespace {

// BoostPerLevel stays 0 for every entry that gives no level-scaled boost.
struct TNamedRole {
  std::string_view Name;
  TRole Role;
  int BoostPerLevel = 0;
};

const TNamedRole kRoles[] = {
    {"記"_sj, TRole::Save}, {"薬"_sj, TRole::Heal}, {"剣"_sj, TRole::Attack, 1}, {"槍"_sj, TRole::Attack, 2},
    {"盾"_sj, TRole::Defense, 1}, {"楯"_sj, TRole::Defense, 2}, {"尾"_sj, TRole::Both, 1}, {"銭"_sj, TRole::Coin},
    {"晶"_sj, TRole::Crystal}, {"符"_sj, TRole::Talisman}, {"電"_sj, TRole::Plasma}, {"跳"_sj, TRole::Leap},
    {"源"_sj, TRole::Spring}, {"悟"_sj, TRole::Insight}, {"心"_sj, TRole::Heart}, {"石"_sj, TRole::Stone},
    {"珠"_sj, TRole::Gem}, {"侍"_sj, TRole::Samurai}, {"商"_sj, TRole::Merchant}, {"司"_sj, TRole::Librarian},
    {"数"_sj, TRole::Mathematician}, {"忍"_sj, TRole::Ninja}, {"奇"_sj, TRole::Trickster}, {"穴"_sj, TRole::Pit},
    {"爆"_sj, TRole::Bomb}, {"酸"_sj, TRole::Acid}, {"宿"_sj, TRole::Inn}, {"扉"_sj, TRole::Door},
    {"門"_sj, TRole::Gate},
};

// A card's name is one double-byte character: as one number, it is found without a string compare,
// which matters since the strategy asks for roles on every card it weighs.
constexpr std::uint16_t NameKey(std::string_view name) {
  // The first byte is the high one, so bytes 0x8C and 0x95 give 0x8C95. Any other length gives 0.
  return name.size() == 2 ? static_cast<std::uint16_t>(static_cast<unsigned char>(name[0]) << 8 |
                                                       static_cast<unsigned char>(name[1]))
                          : 0;
}

const TNamedRole* Find(const TCard& card) {
  // Built on the first call, in kRoles order, so keys[i] belongs to kRoles[i].
  static const auto keys = [] {
    std::array<std::uint16_t, std::size(kRoles)> made{};
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = NameKey(kRoles[i].Name);
    return made;
  }();
  const std::uint16_t key = NameKey(card.Name.view());
  // A key of 0 never matches, even if a listed name also encodes to 0.
  if (key == 0) return nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return &kRoles[i];
  }
  return nullptr;
}

}  // namespace

TRole RoleOf(const TCard& card) {
  const TNamedRole* named = Find(card);
  return named == nullptr ? TRole::None : named->Role;
}

int BoostOf(const TCard& card) {
  const TNamedRole* named = Find(card);
  // For example, a level-3 card whose entry has 2 per level gives 6.
  return named == nullptr ? 0 : named->BoostPerLevel * card.Level;
}
