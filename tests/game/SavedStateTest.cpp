/*
 * Checks that a saved game is judged by what it holds: SavedStateProblem returns the problem a
 * state breaks, or an empty text when the game would resume it. PlayedState builds one valid
 * mid-game state, and each kEdits row changes a copy and names the exact problem expected, so one
 * table drives both tests. The first test compares that verdict with the save inspector's verdict
 * on the bytes SaveFileOf writes. The second writes those bytes to save.dat and starts the game.
 * It checks that a refused file is told on stderr, that the program ends after a new game, and
 * that the file is left as written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "cards/CardOperations.h"
#include "cards/Hand.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "game/CardChanges.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/Road.h"
#include "game/SaveImage.h"
#include "game/SavedState.h"
#include "platform/Clock.h"
#include "platform/SjisLiteral.h"
#include "platform/headless/HeadlessClock.h"
#include "support/RulesFixture.h"

namespace {

// A game a little way in, as the save card would write it: the road whole, the player made of the
// hand, one hand slot empty.
TGameState PlayedState() {
  // Works in the global GameState, since GenerateNextRoadCard takes no state and the hand helpers
  // keep the player's values following the hand; the finished state is returned by value.
  GameState = TGameState{};
  GameState.Player.Name.assign("あなた"_sj);
  // Fills all kHandSize slots with level-1 Ｈ cards before slot 2 is replaced and slot 5 emptied.
  for (int i = 0; i < kHandSize; ++i) AddToHand(GameState.Hand, BuildCard("Ｈ"_sj, 1, GameState.RoadEnd));
  ReplaceCard(GameState.Hand[2], BuildCard("侍"_sj, 2, GameState.RoadEnd));
  RemoveCard(GameState.Hand[5]);
  GameState.Hand[5].Name.assign("?");  // stale bytes behind an empty slot are never read
  // Level -7 would be refused on a held card as outside 0..99, so the "as saved" row passing with
  // it shows empty slots are skipped.
  GameState.Hand[5].Level = -7;
  // Step 49 lies in stage 1, whose steps run 1..50; the row "the next stage's step" moves it to 51
  // to break that.
  GameState.Step = 49;
  GameState.Stage = 1;
  GameState.RoadEnd = 49;
  // Fills each road slot, since a slot left empty before the gate is refused ("road with a hole").
  for (int i = 0; i < kRoadSize; ++i) GenerateNextRoadCard();
  GameState.Road[1] = BuildCard("狼"_sj, 3, GameState.RoadEnd);
  GameState.Current = BuildCard("扉"_sj, 1, GameState.RoadEnd);
  GameState.Player.HP = 5;
  // Active money 2 is valid, while the rows setting it to -1 or setting Base.Money show which
  // money values are refused.
  GameState.Player.Boost.Money = 2;
  return GameState;
}

// Puts a card into a hand slot as the game does, the player's values following the hand.
void Hold(TGameState& state, int slot, const TCard& card) {
  // Copies the state into GameState so ReplaceCard updates the player there, then copies the
  // result back.
  GameState = state;
  ReplaceCard(GameState.Hand[slot], card);
  state = GameState;
}

// A spirit as the road deals it at another place than the one the test stands on.
TCard SpiritDealtAt(std::int32_t place) {
  // RoadEnd is swapped for place only while BuildCard runs, so the card is built as if dealt there
  // and the global state is left as it was.
  const std::int32_t roadEnd = GameState.RoadEnd;
  GameState.RoadEnd = place;
  const TCard spirit = BuildCard("精"_sj, 3, GameState.RoadEnd);
  GameState.RoadEnd = roadEnd;
  return spirit;
}

// One table row: a label for the trace, a change made to a copy of PlayedState, and the exact text
// SavedStateProblem must return.
struct TEdit {
  const char* What;
  std::function<void(TGameState&)> Edit;
  const char* Problem;  // empty: the game resumes it
};

// Accepted rows show the edges the checks allow, such as the gate with an empty road; refused rows
// give the text exactly, including the detail in parentheses for rule breaks.
const TEdit kEdits[] = {
    {"as saved", [](TGameState&) {}, ""},
    {"at the gate",
     [](TGameState& s) {
       // StageEnd(10) is 1281, so 1282 is the gate's only step; "beyond the gate" uses 1283 and is
       // refused.
       s.Stage = 11;
       s.Step = 1282;
       s.RoadEnd = 1290;
       for (TCard& card : s.Road) card.Exists = 0;  // nothing lies beyond the gate
     },
     ""},
    {"a hurt enemy ahead", [](TGameState& s) { s.Road[1].Foe.HP = 1; }, ""},
    {"a spirit dealt far back", [](TGameState& s) { s.Road[2] = SpiritDealtAt(-3); }, ""},
    {"a spirit dealt far ahead", [](TGameState& s) { s.Road[2] = SpiritDealtAt(1000); }, ""},
    {"stage 12", [](TGameState& s) { s.Stage = 12; }, "a stage that does not hold the step"},
    {"stage -1", [](TGameState& s) { s.Stage = -1; }, "a stage that does not hold the step"},
    {"the next stage's step", [](TGameState& s) { s.Step = 51; }, "a stage that does not hold the step"},
    {"before the first step", [](TGameState& s) { s.Step = -9; }, "a step outside the road"},
    {"beyond the gate",
     [](TGameState& s) {
       s.Stage = 11;
       s.Step = 1283;
     },
     "a step outside the road"},
    {"road end at the top", [](TGameState& s) { s.RoadEnd = INT32_MAX; }, "a road end outside the road"},
    {"player's own money", [](TGameState& s) { s.Player.Base.Money = 1; }, "a player with impossible values"},
    {"HP limit gained on a step", [](TGameState& s) { s.Player.Boost.HPMax = 3; }, "a player with impossible values"},
    {"active money below 0", [](TGameState& s) { s.Player.Boost.Money = -1; }, "a player with impossible values"},
    {"unknown card", [](TGameState& s) { s.Hand[4].Name.assign("X"); }, "a card that is not in the catalogue"},
    {"level 100", [](TGameState& s) { s.Road[1].Level = 100; }, "a card level outside 0..99"},
    {"level -1", [](TGameState& s) { s.Current.Level = -1; }, "a card level outside 0..99"},
    {"sword of another kind", [](TGameState& s) { s.Hand[2].Kind.assign(kKindThreat); }, "a card of the wrong kind"},
    {"kind that is no kind", [](TGameState& s) { s.Road[1].Kind.assign("???"); }, "a card of the wrong kind"},
    {"enemy with money", [](TGameState& s) { s.Road[1].Foe.Base.Money = 5; }, "an enemy with impossible values"},
    {"enemy striking a thousand times", [](TGameState& s) { s.Road[1].Foe.Base.ExtraAttacks = 999; },
     "an enemy with impossible values"},
    {"enemy turned magic", [](TGameState& s) { s.Road[1].Foe.Magic = 1; }, "an enemy with impossible values"},
    {"spirit of no place",
     [](TGameState& s) {
       // Adding 10 attack to a spirit dealt at 0 gives it values it would not have there, so it is
       // refused as an enemy with impossible values.
       s.Road[2] = SpiritDealtAt(0);
       s.Road[2].Foe.Base.Attack += 10;
     },
     "an enemy with impossible values"},
    {"sword stronger than its level",
     [](TGameState& s) {
       // The player's Base.ExtraAttacks rises with the card so the hand-sum rule still holds and
       // only the card's level check fails.
       s.Hand[2].Bonus.ExtraAttacks = 999;
       s.Player.Base.ExtraAttacks += 999;
     },
     "a card with values not of its level"},
    {"door at another price", [](TGameState& s) { s.Current.Price = INT32_MIN; },
     "a card with values not of its level"},
    {"enemy at another price", [](TGameState& s) { s.Road[1].Price = 0; }, "an enemy with impossible values"},
    {"player striking again and again", [](TGameState& s) { s.Player.Boost.ExtraAttacks = 3; },
     "a player with impossible values"},
    {"road with a hole", [](TGameState& s) { s.Road[3].Exists = 0; },
     "a game that breaks its rules (road slot 3 is empty before the gate)"},
    {"player stronger than the hand", [](TGameState& s) { s.Player.Base.Attack += 1; },
     "a game that breaks its rules (Base.Attack = the hand's sum: expected 0, found 1)"},
    {"ninja at the first step",
     [](TGameState& s) {
       // Step 0 of stage 0 is the first step, where a held ninja is accepted; the next two rows
       // put it at steps -1 and -8 and are refused.
       s.Stage = 0;
       s.Step = 0;
       s.RoadEnd = 8;
       Hold(s, 0, BuildCard("忍"_sj, 1, GameState.RoadEnd));
     },
     ""},
    {"ninja in hand before the first step",
     [](TGameState& s) {
       s.Stage = 0;
       s.Step = -1;
       s.RoadEnd = 7;
       Hold(s, 0, BuildCard("忍"_sj, 1, GameState.RoadEnd));
     },
     "a ninja card before the first step"},
    {"ninja ahead before the first step",
     [](TGameState& s) {
       s.Stage = 0;
       s.Step = -8;
       s.RoadEnd = 0;
       s.Road[3] = BuildCard("忍"_sj, 2, GameState.RoadEnd);
     },
     "a ninja card before the first step"},
};

// Seeds the random source to 5 so each run deals the same road, and resets the headless clock on
// both ends so no other test sees this one's time.
class SavedStateTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    ResetHeadlessClock();
    SeedRandom(5);
  }
  void TearDown() override {
    ResetHeadlessClock();
    RulesTest::TearDown();
  }
};

TEST_F(SavedStateTest, RefusesStatesTheGameCouldNeverHaveSaved) {
  for (const TEdit& e : kEdits) {
    SCOPED_TRACE(e.What);
    TGameState state = PlayedState();
    e.Edit(state);
    EXPECT_EQ(e.Problem, SavedStateProblem(state));

    // The save inspector judges the file as the game does.
    const TSaveVerdict verdict = CheckSaveBytes(SaveFileOf(state));
    // The inspector must load exactly the files with no problem; a refused one must give the
    // game's error tag and message and a reason holding the same problem text.
    EXPECT_EQ(std::string(e.Problem).empty(), verdict.Loads);
    if (!verdict.Loads) {
      EXPECT_EQ(kErrorTag + "不正なデータ"_sj, verdict.Result);
      EXPECT_NE(std::string::npos, verdict.Reason.find(e.Problem)) << verdict.Reason;
    }
  }
}

TEST_F(SavedStateTest, AHandEditedSaveIsToldAndEndsTheProgramAfterANewGame) {
  for (const TEdit& e : kEdits) {
    SCOPED_TRACE(e.What);
    TGameState state = PlayedState();
    e.Edit(state);
    const std::vector<std::uint8_t> file = SaveFileOf(state);
    WriteFileBytes("save.dat", std::string(file.begin(), file.end()));
    // The clock and the global state are cleared, so only the loaded file can set Step and Stage.
    ResetHeadlessClock();
    GameState = TGameState{};
    // The message box text is read back from stderr.
    testing::internal::CaptureStderr();
    StartGame();
    const std::string box = testing::internal::GetCapturedStderr();
    if (std::string(e.Problem).empty()) {
      EXPECT_EQ("", box);
      EXPECT_FALSE(TerminateRequested());
      EXPECT_EQ(state.Step, GameState.Step);
      EXPECT_EQ(state.Stage, GameState.Stage);
    } else {
      // A refused file shows the file name and the game's message. The program is then asked to
      // end after a new game starts, and save.dat keeps the bytes written.
      EXPECT_TRUE(box.starts_with(Utf8("[save.dat] 不正なデータです。\n\n"_sj))) << box;
      EXPECT_TRUE(TerminateRequested());
      EXPECT_EQ(-8, GameState.Step);  // a new game, never the edited one
      EXPECT_EQ(std::string(file.begin(), file.end()), ReadFileBytes("save.dat"));
    }
  }
}

}  // namespace
