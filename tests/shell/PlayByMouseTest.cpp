#include <gtest/gtest.h>

#include <string>

#include "cards/Hand.h"
#include "engine/DrelSaveLoad.h"
#include "engine/Random.h"
#include "engine/Result.h"
#include "engine/ShiftJis.h"
#include "game/GameState.h"
#include "game/Invariants.h"
#include "game/Player.h"
#include "game/Road.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"
#include "shell/BoardInput.h"
#include "shell/Input.h"
#include "shell/Scenes.h"
#include "support/GameFolderFixture.h"
#include "view/BoardState.h"

namespace {

int HandSlotNamed(std::string_view name) {
  for (int j = 0; j < kHandSize; ++j)
    if (IsSet(GameState.Hand[j].Exists) && GameState.Hand[j].Name.view() == name) return kFirstHandSlot + j;
  return -1;
}

class PlayByMouseTest : public GameFolderTest {
 protected:
  // Points at a slot and lets the board draw until the card gliding there is under the mouse.
  bool PointAt(int slot) {
    for (int tick = 0; tick < 60; ++tick) {
      MoveToSlot(slot);
      if (HoverCard == Slots[static_cast<std::size_t>(slot)]) return true;
      Tick();
    }
    return false;
  }
  void ClickCurrent() {
    ASSERT_TRUE(PointAt(kCurrentSlot));
    HandleClick(false);
  }
  void UseHandSlot(int slot) {
    ASSERT_TRUE(PointAt(slot));
    HandleClick(false);  // picked up
    HandleMouseUp();     // and put down in place
    HandleClick(true);
    HandleMouseUp();
  }
  void GoForward() {
    MoveToEmptyBoard();
    HandleClick(false);
  }

  // One decision of a collector with strong cards: read the story and close it, heal at the last HP,
  // pay for doors with coins, keep coins and stones, and otherwise go forward.
  void Act() {
    const TCard& current = GameState.Current;
    const bool here = IsSet(current.Exists) && !InBattle;
    const std::string_view name = current.Name.view();
    if (InStory) {
      HandleMouseMove(540, 30);
      HandleClick(false);
    } else if (const int heal = HandSlotNamed("宿"_sj); heal >= 0 && GameState.Player.HP <= 1) {
      UseHandSlot(heal);
    } else if (here && name == "門"_sj) {
      ClickCurrent();
    } else if (here && name == "扉"_sj && GameState.Player.Boost.Money >= 2) {
      ClickCurrent();
      ++doorsOpened_;
    } else if (const int coin = HandSlotNamed("銭"_sj); here && name == "扉"_sj && coin >= 0) {
      UseHandSlot(coin);
    } else if (here && HandHasRoom(GameState.Hand) && (name == "銭"_sj || (name == "石"_sj && current.Level >= 1))) {
      ClickCurrent();
    } else {
      GoForward();
    }
    Tick();
  }

  // Strong enough for every enemy of the road, with two gems for the long ending.
  static void HandTheStrongCards() {
    const char* strong[] = {"珠"_sj, "珠"_sj, "宿"_sj, "宿"_sj, "菊"_sj, "菊"_sj};
    for (TCard& card : GameState.Hand) card.Exists = 0;
    for (int j = 0; j < 6; ++j) Hold(j + 2, strong[j], j < 2 ? 1 : 9);
    GameState.Player.HP = GameState.Player.Base.HPMax;
  }

  static void ExpectInvariants() { ASSERT_EQ(BrokenInvariant(GameState), ""); }

  int doorsOpened_ = 0;
};

TEST_F(PlayByMouseTest, AGameBegunAtTheTitleGoesThroughTheFirstDoorsByTheMouseAlone) {
  SeedRandom(2718);
  SetScene(kSceneTitle);
  HandleClick(false);
  HandTheStrongCards();
  // The job steps 25 and 35 bring two coins of 2: the door of stage 1 can always be paid.
  for (int action = 0; action < 2000 && GameState.Stage < 2 && !Dead; ++action) {
    Act();
    if (HasFatalFailure()) return;
    ExpectInvariants();
  }
  EXPECT_EQ(2, GameState.Stage);
  EXPECT_GT(doorsOpened_, 0);
  EXPECT_FALSE(Dead);
}

TEST_F(PlayByMouseTest, AGameSavedNearTheGateIsLoadedAndPlayedToTheEnding) {
  SeedRandom(1414);
  GameState.Step = 1266;
  GameState.Stage = StageOf(1266);
  GameState.RoadEnd = 1266;
  for (int i = 0; i < kRoadSize; ++i) GenerateNextRoadCard();
  HandTheStrongCards();
  std::string result;
  TDrelSaveLoad::SaveBlock(&GameState, kGameStateSize, result);
  ASSERT_EQ(kSuccess, result);
  GameState = TGameState{};

  SetScene(kSceneTitle);
  HandleClick(false);
  EXPECT_EQ(1266, GameState.Step);
  for (int action = 0; action < 2000 && !Cleared && !Dead; ++action) {
    Act();
    if (HasFatalFailure()) return;
    ExpectInvariants();
  }
  ASSERT_TRUE(Cleared) << "stopped at step " << GameState.Step;
  EXPECT_TRUE(InStory);
  // The ending cannot be closed: the close button's place tells more of it.
  HandleMouseMove(540, 30);
  for (int click = 0; click < 5; ++click) {
    HandleClick(false);
    Tick();
  }
  EXPECT_TRUE(InStory);
  EXPECT_TRUE(
      Utf8(ReadFileBytes(NativePath("レポート.txt"_sj))).starts_with(Utf8("【Nevira.report】【クリアージュ】"_sj)));
}

}  // namespace
