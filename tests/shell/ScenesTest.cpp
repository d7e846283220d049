/*
 * Exercises scene switching and frame pacing on the headless platform. FramesInASecondAfter
 * rebuilds the timer with only the board's Tick thread and enters the given scenes. It then
 * installs a pump that requests termination once the virtual clock reaches 1000 ms, runs the timer
 * and counts the frames Box copied meanwhile. The other tests call Tick by hand and compare
 * FramesCopied to show that the board redraws only on a change. They also check hover, story text,
 * sounds and money after clicks on a door or the gate, and that an unknown scene name aborts on an
 * assertion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardCatalogue.h"
#include "engine/DrelTimer.h"
#include "game/Flashes.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/SjisLiteral.h"
#include "platform/headless/HeadlessClock.h"
#include "shell/BoardInput.h"
#include "shell/Input.h"
#include "shell/Scenes.h"
#include "support/GameFolderFixture.h"
#include "view/BoardState.h"

namespace {

class ScenesTest : public GameFolderTest {
 protected:
  // A fresh frame clock with the game's one entry: the scenes given are entered in turn, then the
  // clock runs for a second of virtual time. Returns the frames shown meanwhile.
  int FramesInASecondAfter(std::initializer_list<const char*> scenes) {
    // Resetting the clock puts NowMs back at 0, and clearing the timer drops threads from earlier
    // runs, so only Tick runs at kBoardTickMs.
    ResetHeadlessClock();
    TDrelTimer::Clear();
    TDrelTimer::AddThread(Tick, kBoardTickMs, kTickName);
    for (const char* scene : scenes) SetScene(scene);
    // The count is taken after the scenes are entered, so frames drawn while entering them are not
    // counted.
    const int before = Box().FramesCopied();
    SetHeadlessPump([] {
      if (NowMs() >= 1000) RequestTerminate();
    });
    TDrelTimer::Start();
    TDrelTimer::Run();
    return Box().FramesCopied() - before;
  }
};

TEST_F(ScenesTest, TheTitleFlickersEveryHundredMillisecondsAndTheStoryEveryFifty) {
  // The title gives 9 frames at a 100 ms pace and the story 19 at 50 ms, each one fewer than 1000
  // divided by the pace.
  EXPECT_EQ(9, FramesInASecondAfter({"タイトル"_sj}));
  EXPECT_TRUE(InTitle);
  // The story is entered from the board and keeps its pace.
  EXPECT_EQ(19, FramesInASecondAfter({"タイトル"_sj, "メイン"_sj, "ストーリー"_sj}));
  EXPECT_TRUE(InStory);
}

TEST_F(ScenesTest, TheBoardIsDrawnOnlyWhenSomethingChanged) {
  SetScene(kSceneTitle);
  HandleClick(false);
  RestAllCards();
  ASSERT_TRUE(SettleBoard(Box()));
  const int frames = Box().FramesCopied();
  // Five ticks on a settled board with nothing changed copy no frame.
  for (int tick = 0; tick < 5; ++tick) Tick();
  EXPECT_EQ(frames, Box().FramesCopied());

  MoveToSlot(9);  // the hover changes
  Tick();
  Tick();
  // One hover change draws exactly one frame over two ticks.
  EXPECT_EQ(frames + 1, Box().FramesCopied());

  MoveToEmptyBoard();
  HandleClick(false);  // a step: the road glides and the log scrolls for several ticks
  Tick();
  Tick();
  // The step draws on both ticks, and settling goes on drawing past frames + 5.
  EXPECT_EQ(frames + 3, Box().FramesCopied());
  EXPECT_TRUE(SettleBoard(Box()));
  EXPECT_GT(Box().FramesCopied(), frames + 5);
}

TEST_F(ScenesTest, AFlashTheRulesAskForIsDrawnAtTheNextTick) {
  SetScene(kSceneTitle);
  HandleClick(false);
  RestAllCards();
  ASSERT_TRUE(SettleBoard(Box()));
  const int frames = Box().FramesCopied();
  FlashCurrentCard();
  Tick();
  EXPECT_EQ(frames + 1, Box().FramesCopied());
  // The requested flash is drawn at the first Tick, which also clears the pending flag.
  EXPECT_FALSE(FlashPending());
}

TEST_F(ScenesTest, EnteringTheBoardFindsTheCardUnderTheMouseAtOnce) {
  SetScene(kSceneTitle);
  HandleClick(false);
  RestAllCards();
  SetScene(kSceneStory);
  MoveToSlot(12);
  // In the story, moving over slot 12 hovers nothing; entering the main scene finds the card there
  // and asks for a redraw.
  EXPECT_EQ(nullptr, HoverCard);
  SetScene(kSceneMain);
  EXPECT_EQ(Slots[12], HoverCard);
  EXPECT_TRUE(NeedRedraw);
}

TEST_F(ScenesTest, EnteringTheStoryClearsTheCloseButtonsHover) {
  SetScene(kSceneStory);
  HandleMouseMove(500, 20);
  ASSERT_TRUE(CloseHover);
  SetScene(kSceneMain);
  SetScene(kSceneStory);
  // Re-entering the story clears the close hover left from the earlier visit and does not set
  // InTitle.
  EXPECT_FALSE(CloseHover);
  EXPECT_FALSE(InTitle);
}

// What the story window shows, as UTF-8.
std::vector<std::string> StoryShown() {
  std::vector<std::string> lines;
  // Only the first StoryLineCount entries of StoryLines are shown, converted from Shift-JIS.
  for (int j = 0; j < StoryLineCount; ++j) lines.push_back(Utf8(StoryLines[static_cast<std::size_t>(j)]));
  return lines;
}

TEST_F(ScenesTest, AClickOnADoorOpensItsChapterOnTheFirstParagraphAndThenTheDoorSounds) {
  SetScene(kSceneTitle);
  HandleClick(false);
  GameState.Current = BuildCard("扉"_sj, 1, GameState.RoadEnd);
  // A level-1 door with 2 money: the click spends both, opens the chapter, plays open.wav and
  // leaves 石 as the current card.
  GameState.Player.Boost.Money = 2;
  RestAllCards();
  ASSERT_TRUE(SettleBoard(Box()));
  MoveToSlot(kCurrentSlot);
  MarkLog();
  HandleClick(false);
  EXPECT_TRUE(InStory);
  const std::vector<std::string> first = StoryShown();
  EXPECT_FALSE(first.empty());
  ASSERT_FALSE(Sounds().empty());
  EXPECT_EQ(Utf8("dat\\open.wav"), Sounds().back());
  EXPECT_EQ(0, GameState.Player.Boost.Money);
  EXPECT_SJIS_EQ("石"_sj, GameState.Current.Name.view());
  // The next click in the window tells the next paragraph.
  HandleMouseMove(300, 400);
  HandleClick(false);
  EXPECT_TRUE(InStory);
  EXPECT_NE(first, StoryShown());
}

TEST_F(ScenesTest, TheGateOpensAnEndingThatCannotBeClosed) {
  SetScene(kSceneTitle);
  HandleClick(false);
  GameState.Current = BuildCard("門"_sj, 1, GameState.RoadEnd);
  RestAllCards();
  ASSERT_TRUE(SettleBoard(Box()));
  MoveToSlot(kCurrentSlot);
  MarkLog();
  HandleClick(false);
  EXPECT_TRUE(Cleared);
  EXPECT_TRUE(InStory);
  EXPECT_FALSE(StoryShown().empty());
  EXPECT_EQ(Utf8("dat\\open.wav"), Sounds().back());
  // After the gate, a click on the close button's place leaves the ending open.
  HandleMouseMove(500, 20);
  HandleClick(false);
  EXPECT_TRUE(InStory);
}

using ScenesDeathTest = ScenesTest;

TEST_F(ScenesDeathTest, AnUnknownSceneIsAProgrammingError) {
  // The regex escapes the parenthesis; the abort message must begin "Assertion failure
  // (UnitPaint".
  EXPECT_DEATH(SetScene("メニュー"_sj), "Assertion failure \\(UnitPaint");
}

}  // namespace
