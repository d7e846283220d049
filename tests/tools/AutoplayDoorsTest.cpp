// The lookahead's test of a door left behind, on the board's own rules: walking off the door's step
// or leaping past it loses the door; opening it first, or stopping on its step, does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnopenedDoor.h"
#include "game/BoardActions.h"
#include "game/UseCard.h"
#include "support/RulesFixture.h"

namespace {

struct TDoorCase {
  const char* Name;
  std::int32_t Step;  // where the player stands
  int Leap;           // the leap used, or 0 to walk
  bool OpensTheDoor;  // with two coins, before going on
  bool TakesTheStone;
  bool Lost;
};

void PrintTo(const TDoorCase& door, std::ostream* out) { *out << door.Name; }

class AutoplayDoorsTest : public RulesTest, public ::testing::WithParamInterface<TDoorCase> {};

TEST_P(AutoplayDoorsTest, TellsADoorLeftUnopened) {
  const TDoorCase& door = GetParam();
  StandAt(door.Step);
  for (int i = 0; i < 4; ++i) AddToHand(GameState.Hand, BuildCard("Ｈ"_sj, 3, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = GameState.Player.Base.HPMax;
  // The door's step of stage 1 is 50.
  if (door.Step == 50) GameState.Current = BuildCard("扉"_sj, 1, GameState.RoadEnd);
  if (door.OpensTheDoor) {
    GameState.Player.Boost.Money = 2;
    ActOnCurrent();
    ASSERT_EQ("石"_sj, GameState.Current.Name.view());
    TakeStoryRequest();
  }
  if (door.TakesTheStone) {
    ActOnCurrent();
    ASSERT_FALSE(IsSet(GameState.Current.Exists));
  }

  const TGameState before = GameState;
  if (door.Leap > 0) {
    AddToHand(GameState.Hand, BuildCard("跳"_sj, door.Leap, GameState.RoadEnd));
    const TGameState withLeap = GameState;
    for (TCard& card : GameState.Hand) {
      if (IsSet(card.Exists) && card.Name.view() == "跳"_sj) UseHandCard(card);
    }
    EXPECT_EQ(withLeap.Step + door.Leap, GameState.Step);
  } else {
    Advance();
    EXPECT_EQ(before.Step + 1, GameState.Step);
  }
  EXPECT_EQ(door.Lost, LeftADoorUnopened(before, GameState));
}

INSTANTIATE_TEST_SUITE_P(Doors, AutoplayDoorsTest,
                         ::testing::Values(TDoorCase{"WalksOffTheDoorStep", 50, 0, false, false, true},
                                           TDoorCase{"OpensItAndWalksOn", 50, 0, true, false, false},
                                           TDoorCase{"TakesItsStoneAndWalksOn", 50, 0, true, true, false},
                                           TDoorCase{"LeapsPastIt", 48, 3, false, false, true},
                                           TDoorCase{"LeapsOntoItsStep", 47, 3, false, false, false},
                                           TDoorCase{"WalksWithinTheStage", 20, 0, false, false, false}),
                         [](const ::testing::TestParamInfo<TDoorCase>& test) { return std::string(test.param.Name); });

}  // namespace
