// Window events as SDL delivers them, turned into the paint box's calls.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "platform/Window.h"

namespace {

// The handlers append a line for each call here, and SetUp clears it, so each test sees only its
// own calls in order.
std::vector<std::string> calls;

void Record(const char* what, int x, int y) {
  calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
}
const char* NameOf(TMouseButton button) {
  return button == TMouseButton::Left ? "left" : button == TMouseButton::Right ? "right" : "middle";
}

class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(OpenGameWindow("Nevira.", 600, 450, error)) << error;
    calls.clear();
    TWindowHandlers handlers;
    // Each handler records a line such as "left down 10,20", so a test compares the whole sequence
    // of calls, coordinates included.
    handlers.MouseDown = [](TMouseButton b, int x, int y) { Record((std::string(NameOf(b)) + " down").c_str(), x, y); };
    handlers.DblClick = [](int x, int y) { Record("dblclick", x, y); };
    handlers.MouseMove = [](int x, int y) { Record("move", x, y); };
    handlers.MouseUp = [](TMouseButton b, int x, int y) { Record((std::string(NameOf(b)) + " up").c_str(), x, y); };
    handlers.Paint = [] { calls.push_back("paint"); };
    SetWindowHandlers(handlers);
    // Pumping and then flushing drops whatever events opening the window queued, so only the
    // events a test pushes reach the handlers.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    SetWindowHandlers({});
    CloseGameWindow();
  }

  static void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  static void PushButton(Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
};

}  // namespace

TEST_F(SdlEventsTest, MovesBetweenButtonsCollapseToTheLastAndDoubleClicksReplaceTheSecondPress) {
  PushMotion(1, 1);
  PushMotion(2, 2);
  PushMotion(10, 20);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 10, 20);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 10, 20);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 10, 20);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 10, 20);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 10, 20);
  PushMotion(30, 40);
  PumpMessages();
  // Only the last of the three moves before the press survives, and a left press with clicks 2
  // arrives as dblclick in place of a second "left down"; the right press with clicks 2 still
  // arrives as "right down".
  EXPECT_EQ(calls, (std::vector<std::string>{"move 10,20", "left down 10,20", "left up 10,20", "dblclick 10,20",
                                             "left up 10,20", "right down 10,20", "move 30,40"}));
  // None of these mouse events asks the game to terminate.
  EXPECT_FALSE(TerminateRequested());
}

TEST_F(SdlEventsTest, KeysReachNothingAndClosingAsksToTerminate) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F10;
  SDL_PushEvent(&key);
  PumpMessages();
  // The F10 key reaches no handler, so nothing is recorded.
  EXPECT_TRUE(calls.empty());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PumpMessages();
  EXPECT_TRUE(TerminateRequested());
}

TEST_F(SdlEventsTest, FramesReachTheWindow) {
  ASSERT_NE(GameWindowPresenter(), nullptr);
  PaintBox box(600, 450);
  box.SetPresenter(GameWindowPresenter());
  box.CopyFrame(Raster(600, 450));
  // One CopyFrame through the window's presenter counts as one frame copied.
  EXPECT_EQ(box.FramesCopied(), 1);
}

TEST_F(SdlEventsTest, WaitingEndsWithAnEventOrAtTheBound) {
  const std::int32_t before = NowMs();
  WaitForEvents(30);
  // With no event waiting, the wait lasts until its bound; 29 rather than 30 leaves room for NowMs
  // rounding to whole milliseconds.
  EXPECT_GE(NowMs(), before + 29) << "no event: the wait lasts until its bound";
  PushMotion(5, 6);
  WaitForEvents(60'000);  // an event is waiting: returns at once, leaving it for the pump
  // SDL may end one round of polling at its own marker first; the move comes within two passes.
  for (int pass = 0; pass < 2 && calls.empty(); ++pass) PumpMessages();
  EXPECT_EQ(calls, (std::vector<std::string>{"move 5,6"}));
}
