#include <gtest/gtest.h>

#include "engine/DrelTimer.h"
#include "game/GameState.h"
#include "platform/Clock.h"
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
    ResetHeadlessClock();
    TDrelTimer::Clear();
    TDrelTimer::AddThread(Tick, kBoardTickMs, kTickName);
    for (const char* scene : scenes) SetScene(scene);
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
  EXPECT_EQ(9, FramesInASecondAfter({"タイトル"}));
  EXPECT_TRUE(InTitle);
  // The story is entered from the board and keeps its pace.
  EXPECT_EQ(19, FramesInASecondAfter({"タイトル", "メイン", "ストーリー"}));
  EXPECT_TRUE(InStory);
}

TEST_F(ScenesTest, TheBoardIsDrawnOnlyWhenSomethingChanged) {
  SetScene(kSceneTitle);
  HandleClick(false);
  RestAllCards();
  ASSERT_TRUE(SettleBoard(Box()));
  const int frames = Box().FramesCopied();
  for (int tick = 0; tick < 5; ++tick) Tick();
  EXPECT_EQ(frames, Box().FramesCopied());

  MoveToSlot(9);  // the hover changes
  Tick();
  Tick();
  EXPECT_EQ(frames + 1, Box().FramesCopied());

  MoveToEmptyBoard();
  HandleClick(false);  // a step: the road glides and the log scrolls for several ticks
  Tick();
  Tick();
  EXPECT_EQ(frames + 3, Box().FramesCopied());
  EXPECT_TRUE(SettleBoard(Box()));
  EXPECT_GT(Box().FramesCopied(), frames + 5);
}

TEST_F(ScenesTest, EnteringTheBoardFindsTheCardUnderTheMouseAtOnce) {
  SetScene(kSceneTitle);
  HandleClick(false);
  RestAllCards();
  SetScene(kSceneStory);
  MoveToSlot(12);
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
  EXPECT_FALSE(CloseHover);
  EXPECT_FALSE(InTitle);
}

using ScenesDeathTest = ScenesTest;

TEST_F(ScenesDeathTest, AnUnknownSceneIsAProgrammingError) {
  EXPECT_DEATH(SetScene("メニュー"), "Assertion failure \\(UnitPaint");
}

}  // namespace
