/*
 * Drives the board's mouse handlers (HandleMouseMove, HandleClick with its double-click flag,
 * HandleMouseUp) on a game-folder fixture and checks the step, hand order, log and scene flags
 * that result. EnterBoard leaves the title with one click. EnterBoardWithDistinctHand fills the
 * eight hand slots with different cards, settles the board and marks the log, so a later Log()
 * shows only new lines. The tests cover one acting click per Tick, drags that shift or exchange
 * cards, drops into gaps and onto voz, double-click use, the current card, death and the story
 * window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "game/GameState.h"
#include "platform/SjisLiteral.h"
#include "shell/BoardInput.h"
#include "shell/Input.h"
#include "shell/Scenes.h"
#include "support/GameFolderFixture.h"
#include "view/BoardState.h"

namespace {

class InputTest : public GameFolderTest {
 protected:
  // The title, and the click that leaves it for a new game; nothing has moved the mouse yet.
  void EnterBoard() {
    // The click comes before any mouse move, so MouseX is still -1 when the board is entered.
    SetScene(kSceneTitle);
    HandleClick(false);
  }
  // A settled board with distinct cards in the hand: 攻, 防, 早, 流, 活, 心, 薬, Ｈ in slots 8 to 15.
  void EnterBoardWithDistinctHand() {
    EnterBoard();
    const char* names[] = {"攻"_sj, "防"_sj, "早"_sj, "流"_sj, "活"_sj, "心"_sj, "薬"_sj, "Ｈ"_sj};
    for (int j = 0; j < kHandSize; ++j) Hold(j, names[j], 1);
    GameState.Player.HP = GameState.Player.Base.HPMax;
    RestAllCards();
    // The ASSERT inside a void helper ends only the helper; the calling test goes on.
    ASSERT_TRUE(SettleBoard(Box()));
    MarkLog();
  }
  static std::vector<std::string> HandNames() {
    std::vector<std::string> names;
    // An empty slot is shown as "-" so that gaps keep their place when the lists are compared.
    for (const TCard& card : GameState.Hand) names.push_back(IsSet(card.Exists) ? Utf8(card.Name.view()) : "-");
    return names;
  }
  // Converts the Shift-JIS literals with Lines into the same UTF-8 form that HandNames produces.
  static std::vector<std::string> Names(std::initializer_list<const char*> sjis) { return Lines(sjis); }
};

// Entering the board leaves Step at -8. The first click makes it -7, a second click in the same
// tick is ignored, and after one Tick the next click makes it -6.
TEST_F(InputTest, APressBeforeAnyMovementGoesForwardAndOnlyOneClickActsPerTick) {
  EnterBoard();
  EXPECT_FALSE(InTitle);
  EXPECT_EQ(-8, GameState.Step);
  EXPECT_EQ(-1, MouseX);
  HandleClick(false);
  EXPECT_EQ(-7, GameState.Step);
  HandleClick(false);
  EXPECT_EQ(-7, GameState.Step);
  Tick();
  HandleClick(false);
  EXPECT_EQ(-6, GameState.Step);
}

// The title click and the double click both land before any Tick, yet the step still moves to -7.
// The log opens with the start line, three blank lines and then the step line.
TEST_F(InputTest, ADoubleClickOnTheTitleStartsTheGameAndGoesForward) {
  SetScene(kSceneTitle);
  HandleClick(false);
  HandleClick(true);
  EXPECT_EQ(-7, GameState.Step);
  const std::vector<std::string> log = Log();
  ASSERT_LE(5u, log.size());
  EXPECT_EQ(Lines({"はじまりはじまり。"_sj, "", "", "", "進みました。"_sj}),
            std::vector<std::string>(log.begin(), log.begin() + 5));
}

// Point (560, 180) lies on voz; a click there neither steps nor logs anything.
TEST_F(InputTest, AClickOnVozDoesNothing) {
  EnterBoardWithDistinctHand();
  HandleMouseMove(560, 180);
  HandleClick(false);
  EXPECT_EQ(-8, GameState.Step);
  EXPECT_TRUE(Log().empty());
}

TEST_F(InputTest, ASlowDragFromTheFirstToTheFourthSlotShiftsTheCardsBetween) {
  EnterBoardWithDistinctHand();
  MoveToSlot(8);
  HandleClick(false);
  ASSERT_EQ(Slots[8], DragCard);
  // Moving 5 pixels at a time from x 37 to 262 at y 390 enters every slot on the way. Each
  // neighbour passed moves one place back, so 攻 ends in slot 11 behind 防, 早 and 流.
  for (int x = 37; x <= 262; x += 5) HandleMouseMove(x, 390);
  EXPECT_EQ(Slots[11], DragCard);
  HandleMouseUp();
  EXPECT_EQ(nullptr, DragCard);
  EXPECT_EQ(Names({"防"_sj, "早"_sj, "流"_sj, "攻"_sj, "活"_sj, "心"_sj, "薬"_sj, "Ｈ"_sj}), HandNames());
  // The displaced cards glide home, the dropped one too.
  EXPECT_TRUE(SettleBoard(Box()));
  // Once settled, every hand card's left edge matches its home rectangle.
  for (int slot = 8; slot < 16; ++slot) EXPECT_EQ(HomeRects[slot].Left, Slots[slot]->Rect.Left) << slot;
  EXPECT_TRUE(Log().empty());
}

TEST_F(InputTest, AFastDragExchangesOnlyWithTheSlotEntered) {
  EnterBoardWithDistinctHand();
  MoveToSlot(8);
  HandleClick(false);
  // Jumping straight to x 262 enters only slot 11, so 攻 and 流 trade places and 防 and 早 stay where
  // they were.
  HandleMouseMove(262, 390);
  HandleMouseUp();
  EXPECT_EQ(Names({"流"_sj, "防"_sj, "早"_sj, "攻"_sj, "活"_sj, "心"_sj, "薬"_sj, "Ｈ"_sj}), HandNames());
}

TEST_F(InputTest, ADragIntoAGapMovesTheCardThere) {
  EnterBoardWithDistinctHand();
  // Clearing Hand[2] makes slot 10 a gap. The drop at x 170 moves 攻 into it and leaves slot 8
  // empty.
  GameState.Hand[2].Exists = 0;
  MoveToSlot(8);
  HandleClick(false);
  HandleMouseMove(170, 390);
  HandleMouseUp();
  EXPECT_EQ(Names({"-", "防"_sj, "攻"_sj, "流"_sj, "活"_sj, "心"_sj, "薬"_sj, "Ｈ"_sj}), HandNames());
}

TEST_F(InputTest, DraggingOverTheRoadOrTheCurrentCardSwapsNothing) {
  EnterBoardWithDistinctHand();
  // The road captions are captured before the drag so they can be compared afterwards.
  const std::vector<std::string> road = [] {
    std::vector<std::string> names;
    for (const TCard& card : GameState.Road) names.push_back(Utf8(card.Caption.view()));
    return names;
  }();
  MoveToSlot(8);
  HandleClick(false);
  // The drag passes over the current card's slot and then road slot 2 before the drop.
  MoveToSlot(16);
  MoveToSlot(2);
  HandleMouseUp();
  EXPECT_EQ(Names({"攻"_sj, "防"_sj, "早"_sj, "流"_sj, "活"_sj, "心"_sj, "薬"_sj, "Ｈ"_sj}), HandNames());
  for (int slot = 0; slot < kRoadSize; ++slot) EXPECT_EQ(road[slot], Utf8(GameState.Road[slot].Caption.view()));
  EXPECT_TRUE(SettleBoard(Box()));
  EXPECT_EQ(HomeRects[8].Top, Slots[8]->Rect.Top);
}

TEST_F(InputTest, ACardOverlappingVozByOnePixelIsThrownAway) {
  EnterBoardWithDistinctHand();
  // Slot 15 rests at (530, 335); lifted 122 pixels its top is 213, one pixel over voz's bottom edge.
  HandleMouseMove(560, 400);
  HandleClick(false);
  HandleMouseMove(560, 279);
  // A lift of 121 pixels leaves the top at 214, clear of voz, so the drop keeps Ｈ in the hand.
  EXPECT_EQ(214, DragCard->Rect.Top);
  HandleMouseUp();
  EXPECT_EQ(Names({"攻"_sj, "防"_sj, "早"_sj, "流"_sj, "活"_sj, "心"_sj, "薬"_sj, "Ｈ"_sj}), HandNames());
  EXPECT_TRUE(Log().empty());

  ASSERT_TRUE(SettleBoard(Box()));
  HandleMouseMove(560, 400);
  HandleClick(false);
  HandleMouseMove(560, 278);
  EXPECT_EQ(213, DragCard->Rect.Top);
  HandleMouseUp();
  EXPECT_EQ(Lines({"[Ｈ]を廃棄しました。"_sj}), Log());
  // After Ｈ is discarded, the other cards each move one slot later and slot 8 becomes the gap.
  EXPECT_EQ(Names({"-", "攻"_sj, "防"_sj, "早"_sj, "流"_sj, "活"_sj, "心"_sj, "薬"_sj}), HandNames());
  EXPECT_FALSE(PictureHover);
}

TEST_F(InputTest, PickingUpAndDroppingInPlaceDoesNothingAndADoubleClickUsesTheCard) {
  EnterBoardWithDistinctHand();
  // With HP at 1, the heal from 薬 is visible: 1 plus 3 gives the 4 checked below.
  GameState.Player.HP = 1;
  MoveToSlot(14);
  HandleClick(false);
  // Picking a card up and dropping it in place changes no order and logs nothing. Only the double
  // click that follows uses the card and empties Hand[6].
  HandleMouseUp();
  EXPECT_EQ(Names({"攻"_sj, "防"_sj, "早"_sj, "流"_sj, "活"_sj, "心"_sj, "薬"_sj, "Ｈ"_sj}), HandNames());
  EXPECT_TRUE(Log().empty());
  HandleClick(true);
  HandleMouseUp();
  EXPECT_EQ(Lines({"薬を塗った。ＨＰが3点回復した。"_sj}), Log());
  EXPECT_EQ(4, GameState.Player.HP);
  EXPECT_EQ(0, GameState.Hand[6].Exists);
}

TEST_F(InputTest, AClickOnTheCurrentCardActsOnIt) {
  EnterBoardWithDistinctHand();
  // Emptying Hand[0] gives the hand room. The 剣 of level 2 is placed at its home rectangle so the
  // mouse finds it at once.
  GameState.Hand[0].Exists = 0;
  GameState.Current = BuildCard("剣"_sj, 2, GameState.RoadEnd);
  GameState.Current.Rect = HomeRects[kCurrentSlot];
  MoveToSlot(kCurrentSlot);
  HandleClick(false);
  EXPECT_EQ(Lines({"[剣v2]を拾いました。"_sj}), Log());
  EXPECT_EQ(0, GameState.Current.Exists);
}

TEST_F(InputTest, DeathReturnsToTheTitleAtTheNextClick) {
  EnterBoardWithDistinctHand();
  // At HP 0, a forward click logs the death. After a Tick the next click returns to the title, and
  // a further click starts a new game with HP 8 and Dead cleared.
  GameState.Player.HP = 0;
  MoveToEmptyBoard();
  HandleClick(false);
  EXPECT_EQ(Lines({"死んでしまった。"_sj}), Log());
  Tick();
  HandleClick(false);
  EXPECT_TRUE(InTitle);
  HandleClick(false);
  EXPECT_FALSE(InTitle);
  EXPECT_FALSE(Dead);
  EXPECT_EQ(8, GameState.Player.HP);
}

TEST_F(InputTest, TheStoryWindowClosesOnlyByItsButtonAndNotAfterTheGate) {
  EnterBoardWithDistinctHand();
  SetScene(kSceneStory);
  HandleMouseMove(300, 400);
  // A click inside the window at (300, 400) leaves the story open.
  HandleClick(false);
  EXPECT_TRUE(InStory);
  HandleMouseMove(500, 20);
  EXPECT_TRUE(CloseHover);
  // A double click on the close button does not close the story; only the single click that
  // follows does.
  HandleClick(true);
  EXPECT_TRUE(InStory);
  HandleClick(false);
  EXPECT_FALSE(InStory);

  // Once Cleared is set, the close button no longer closes the story.
  Cleared = true;
  SetScene(kSceneStory);
  HandleMouseMove(500, 20);
  HandleClick(false);
  EXPECT_TRUE(InStory);
}

TEST_F(InputTest, MovesOutsideTheBoardOnlyFollowTheMouse) {
  SetScene(kSceneTitle);
  // Outside the board a move only updates MouseX; no card is hovered, even over the story's close
  // button.
  HandleMouseMove(100, 100);
  HandleMouseUp();
  EXPECT_EQ(100, MouseX);
  EXPECT_EQ(nullptr, HoverCard);
  SetScene(kSceneStory);
  HandleMouseMove(510, 30);
  EXPECT_TRUE(CloseHover);
  EXPECT_EQ(nullptr, HoverCard);
}

}  // namespace
