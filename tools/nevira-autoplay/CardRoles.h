// What the autoplay knows a card to be for, by its name: the one place where it names cards. What a
// held card adds, an enemy's values and a card's price it reads from the card itself.
#pragma once

#include <string_view>

#include "cards/CardRecord.h"

enum class TRole {
  None,        // held cards that only add values, enemies
  Save,        // 記
  Heal,        // 薬
  Attack,      // 剣 (+n) and 槍 (+2n) for the step
  Defense,     // 盾 (+n) and 楯 (+2n)
  Both,        // 尾
  Coin,        // 銭
  Crystal,     // 晶: a coin, or a point of damage in a fight
  Talisman,    // 符
  Plasma,      // 電
  Leap,        // 跳
  Spring,      // 源: makes 流 cards
  Insight,     // 悟: a merchant or librarian becomes a mathematician
  Heart,       // 心: held, and usable as plasma
  Stone,       // 石
  Gem,         // 珠
  Samurai,     // 侍: the job the swords need
  Merchant,    // 商
  Librarian,   // 司: saves
  Mathematician,  // 数: saves
  Ninja,       // 忍: makes cards
  Trickster,   // 奇: turns the road round
  Pit,         // 穴
  Bomb,        // 爆
  Acid,        // 酸
  Inn,         // 宿
  Door,        // 扉
  Gate,        // 門
};

TRole RoleOf(const TCard& card);
// How much one use of a boost card adds: 槍 and 楯 add twice their level.
int BoostOf(const TCard& card);
