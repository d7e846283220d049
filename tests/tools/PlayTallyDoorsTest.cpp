// The doors a game opened on its way, as the tally tells them: a game that dies and goes on from its
// last save has opened the doors it had when it saved, not those it opened after; a new game none.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "PlayTally.h"
#include "game/BoardActions.h"
#include "game/NewGame.h"
#include "game/UseCard.h"
#include "support/RulesFixture.h"
#include "engine/Result.h"
#include "view/BoardState.h"

namespace {

struct TTallyCase {
  const char* Name;
  std::set<std::int32_t> SavesAfter;  // the doors after which the game is saved
  std::set<std::int32_t> Doors;       // on the way of the game begun after the death
};

void PrintTo(const TTallyCase& tallyCase, std::ostream* out) { *out << tallyCase.Name; }

class PlayTallyDoorsTest : public RulesTest, public ::testing::WithParamInterface<TTallyCase> {
 protected:
  void TearDown() override {
    InTitle = false;
    HoverCard = nullptr;
    RulesTest::TearDown();
  }

  // One press as the tally watches it: the state before, change, the state after.
  template <typename TChange>
  void Event(TChange change, bool doubleClick = false) {
    tally_.BeforeEvent();
    change();
    tally_.AfterEvent(doubleClick);
  }
  void OpenDoorAt(std::int32_t step) {
    StandAt(step);
    Stand("扉"_sj, GameState.Stage);
    GameState.Player.Boost.Money = 2;
    Event([] { ActOnCurrent(); });
    ASSERT_EQ("石"_sj, GameState.Current.Name.view());
    TakeStoryRequest();
  }
  void Save() {
    TCard& record = Hold(7, "記"_sj, 2);
    HoverCard = &record;
    Event([&record] { UseHandCard(record); }, true);
    HoverCard = nullptr;
  }
  // The click on the title that leaves it for the board: the game as the title begins it.
  void LeaveTitle() {
    Event([] {
      StartGame();
      InTitle = false;
    });
  }

  TPlayTally tally_;
};

TEST_P(PlayTallyDoorsTest, CountsTheDoorsOfTheGameAsItGoesOn) {
  const TTallyCase& tallyCase = GetParam();
  InTitle = true;
  LeaveTitle();
  for (std::int32_t stage = 1; stage <= 3; ++stage) {
    OpenDoorAt(StageEnd(stage));
    if (tallyCase.SavesAfter.count(stage) != 0) Save();
  }
  EXPECT_EQ((std::set<std::int32_t>{1, 2, 3}), tally_.DoorsOnTheWay());

  // Death takes the player back to the title, and its click on to the board.
  Event([] {
    Dead = true;
    InTitle = true;
  });
  LeaveTitle();
  EXPECT_EQ(tallyCase.Doors, tally_.DoorsOnTheWay());
}

const TTallyCase kTallyCases[] = {
    {"ResumesTheSave", {1}, {1}},
    {"ResumesTheLastSave", {1, 2}, {1, 2}},
    {"BeginsAnewWithoutOne", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Saves, PlayTallyDoorsTest, ::testing::ValuesIn(kTallyCases),
                         [](const ::testing::TestParamInfo<TTallyCase>& test) { return std::string(test.param.Name); });

}  // namespace
