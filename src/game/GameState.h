// The game in progress: one global record whose memory image is the save file, and three flags
// that are never saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "cards/CardRecord.h"

inline constexpr int kHandSize = 8;
inline constexpr int kRoadSize = 8;

struct TGameState {
  TCharacter Player;      // Base is the sum of the hand; Boost the gains of the current step
  TCard Hand[kHandSize];  // 掌中
  TCard Road[kRoadSize];  // slot i holds the card of step Step + 1 + i
  TCard Current;          // the card on the player's own step
  std::int32_t Stage;     // 0 is the prologue, 11 the gate
  std::int32_t Step;      // 歩
  std::int32_t RoadEnd;   // the step of the last card generated for the road
  std::uint8_t Upgrade;   // the next hand card dropped on the bin is upgraded instead of discarded
  std::uint8_t UpgradePadding[3];
};

inline constexpr int kGameStateSize = 4256;

static_assert(std::is_standard_layout_v<TGameState> && std::is_trivially_copyable_v<TGameState>);
static_assert(std::has_unique_object_representations_v<TGameState>, "no hidden padding");
static_assert(sizeof(TGameState) == kGameStateSize);
static_assert(offsetof(TGameState, Player) == 0);
static_assert(offsetof(TGameState, Hand) == 92);
static_assert(offsetof(TGameState, Road) == 2044);
static_assert(offsetof(TGameState, Current) == 3996);
static_assert(offsetof(TGameState, Stage) == 4240);
static_assert(offsetof(TGameState, Step) == 4244);
static_assert(offsetof(TGameState, RoadEnd) == 4248);
static_assert(offsetof(TGameState, Upgrade) == 4252);

extern TGameState GameState;
extern bool InBattle;  // a battle with the enemy of Current is on
extern bool Dead;      // the player was found with HP 0 or less when trying to go forward
extern bool Cleared;   // the gate has been taken
