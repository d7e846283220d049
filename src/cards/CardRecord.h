// The card record and the fighter records inside it. Their memory image is part of the save file,
// so every size and offset is fixed; padding is spelled out as fields and kept at zero by the
// builders. Flags are bytes where 1 means set and anything else reads as clear.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "cards/ShortString.h"
#include "platform/SjisLiteral.h"

static_assert(std::endian::native == std::endian::little, "the save file is the records' little-endian image");

// A set of fighting values: a character's own values, its gains of the step, or what a held card adds.
struct TStatBlock {
  ShortString<8> Job;  // empty when none
  std::uint8_t JobPadding[3];
  std::int32_t HPMax;
  std::int32_t Attack;   // 攻
  std::int32_t Defense;  // 防
  std::int32_t Speed;    // 早
  std::int32_t Money;    // 銭; only the player's Boost.Money counts (the active money)
  std::int32_t ExtraAttacks;
};

// One fighter: the player, or the enemy inside a threat card.
struct TCharacter {
  ShortString<8> Name;
  std::uint8_t NamePadding[3];
  std::int32_t HP;  // may go to 0 or below
  TStatBlock Base;
  TStatBlock Boost;
  std::uint8_t Destroy;  // ＜破壊＞: its hits also destroy cards of the hand
  std::uint8_t Magic;    // ＜魔法＞: it halves HP instead of striking
  std::uint8_t FlagPadding[2];
};

struct TCardRect {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Right;   // exclusive
  std::int32_t Bottom;  // exclusive
};

struct TCard {
  std::uint8_t Exists;  // 0: the slot is empty and the rest of the record is stale
  ShortString<2> Name;  // one double-byte character; every rule tests it
  ShortString<8> Caption;
  std::uint8_t CaptionPadding[3];
  std::int32_t Level;
  std::int32_t Price;  // in 銭, for taking the card into the hand
  ShortString<8> Kind;
  ShortString<64> Text;
  std::uint8_t TextPadding[2];
  TStatBlock Bonus;  // added to the player's Base while the card lies in the hand
  TCharacter Foe;    // the enemy of a threat; cleared for every other kind
  TCardRect Rect;
};

// The seven kinds, compared as texts.
inline constexpr std::string_view kKindUse = "使うと"_sj;
inline constexpr std::string_view kKindHeld = "抱えると"_sj;
inline constexpr std::string_view kKindJob = "ジョブ"_sj;
inline constexpr std::string_view kKindSword = "刀"_sj;
inline constexpr std::string_view kKindThreat = "脅威"_sj;
inline constexpr std::string_view kKindSituation = "状況"_sj;
inline constexpr std::string_view kKindStory = "認識"_sj;

inline constexpr std::int32_t kCardWidth = 65;
inline constexpr std::int32_t kCardHeight = 110;

inline bool IsSet(std::uint8_t flag) { return flag == 1; }

// Layout of the save file.
static_assert(std::is_standard_layout_v<TStatBlock> && std::is_trivially_copyable_v<TStatBlock>);
static_assert(std::has_unique_object_representations_v<TStatBlock>, "no hidden padding");
static_assert(sizeof(TStatBlock) == 36);
static_assert(offsetof(TStatBlock, Job) == 0);
static_assert(offsetof(TStatBlock, HPMax) == 12);
static_assert(offsetof(TStatBlock, Attack) == 16);
static_assert(offsetof(TStatBlock, Defense) == 20);
static_assert(offsetof(TStatBlock, Speed) == 24);
static_assert(offsetof(TStatBlock, Money) == 28);
static_assert(offsetof(TStatBlock, ExtraAttacks) == 32);

static_assert(std::is_standard_layout_v<TCharacter> && std::is_trivially_copyable_v<TCharacter>);
static_assert(std::has_unique_object_representations_v<TCharacter>, "no hidden padding");
static_assert(sizeof(TCharacter) == 92);
static_assert(offsetof(TCharacter, Name) == 0);
static_assert(offsetof(TCharacter, HP) == 12);
static_assert(offsetof(TCharacter, Base) == 16);
static_assert(offsetof(TCharacter, Boost) == 52);
static_assert(offsetof(TCharacter, Destroy) == 88);
static_assert(offsetof(TCharacter, Magic) == 89);

static_assert(std::is_standard_layout_v<TCard> && std::is_trivially_copyable_v<TCard>);
static_assert(std::has_unique_object_representations_v<TCard>, "no hidden padding");
static_assert(sizeof(TCard) == 244);
static_assert(offsetof(TCard, Exists) == 0);
static_assert(offsetof(TCard, Name) == 1);
static_assert(offsetof(TCard, Caption) == 4);
static_assert(offsetof(TCard, Level) == 16);
static_assert(offsetof(TCard, Price) == 20);
static_assert(offsetof(TCard, Kind) == 24);
static_assert(offsetof(TCard, Text) == 33);
static_assert(offsetof(TCard, Bonus) == 100);
static_assert(offsetof(TCard, Foe) == 136);
static_assert(offsetof(TCard, Rect) == 228);
static_assert(offsetof(TCard, Rect) + offsetof(TCardRect, Bottom) == 240);
