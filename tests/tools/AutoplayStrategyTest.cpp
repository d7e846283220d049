// The autoplay's strategy where weighing wrong ends the game: a pit or acid that would take the last
// HP is paid away with the coins at hand, and one that only hurts is not worth two coins.
#include <gtest/gtest.h>

#include <string>

#include "Forecast.h"
#include "Strategy.h"
#include "support/RulesFixture.h"

namespace {

struct TBlowCase {
  const char* Name;
  const char* Trap;  // the situation the player stands on
  int Level;
  std::int32_t HP;
  bool Pays;  // the first action turns a coin into active money
};

void PrintTo(const TBlowCase& blow, std::ostream* out) { *out << blow.Name; }

class AutoplayStrategyTest : public RulesTest, public ::testing::WithParamInterface<TBlowCase> {};

TEST_P(AutoplayStrategyTest, PaysAwayOnlyTheBlowThatWouldEndTheGame) {
  const TBlowCase& blow = GetParam();
  // Stage 8: acid lies on the road and no potion is found. HP 20 at most, defence 8, and two coins.
  StandAt(700);
  AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
  AddToHand(GameState.Hand, BuildCard("銭"_sj, 1, GameState.RoadEnd));
  for (int i = 0; i < 2; ++i) AddToHand(GameState.Hand, BuildCard("活"_sj, 5, GameState.RoadEnd));
  for (int i = 0; i < 4; ++i) AddToHand(GameState.Hand, BuildCard("流"_sj, 2, GameState.RoadEnd));
  RecalcPlayerBase();
  GameState.Player.HP = blow.HP;
  GameState.Current = BuildCard(blow.Trap, blow.Level, GameState.RoadEnd);

  TStrategy strategy(TStrategyOptions{});
  const TAction action = strategy.Decide(TBattleClock{});
  const bool paysWithACoin = action.Kind == TAction::TKind::Use && GameState.Hand[action.Hand].Name.view() == "銭"_sj;
  EXPECT_EQ(blow.Pays, paysWithACoin) << "action " << static_cast<int>(action.Kind) << " on hand card " << action.Hand;
  if (!blow.Pays) {
    EXPECT_EQ(TAction::TKind::Advance, action.Kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Blows, AutoplayStrategyTest,
                         ::testing::Values(TBlowCase{"AcidAtOneHP", "酸"_sj, 1, 1, true},
                                           TBlowCase{"AcidAtTwoHP", "酸"_sj, 1, 2, false},
                                           TBlowCase{"PitThatKills", "穴"_sj, 13, 5, true},
                                           TBlowCase{"PitThatHurts", "穴"_sj, 13, 12, false}),
                         [](const ::testing::TestParamInfo<TBlowCase>& test) { return std::string(test.param.Name); });

}  // namespace
