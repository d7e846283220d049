#include "CardRoles.h"

#include "platform/SjisLiteral.h"

namespace {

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

const TNamedRole* Find(const TCard& card) {
  for (const TNamedRole& named : kRoles) {
    if (card.Name.view() == named.Name) return &named;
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
  return named == nullptr ? 0 : named->BoostPerLevel * card.Level;
}
