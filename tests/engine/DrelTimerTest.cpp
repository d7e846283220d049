#include <gtest/gtest.h>

#include <vector>

#include "engine/DrelTimer.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessClock.h"

namespace {

// When each test procedure ran, in virtual milliseconds.
std::vector<std::int32_t> callsA, callsB;
std::int32_t stopAt = 0;       // the pump closes the window once the clock reaches this
std::int32_t slowBy = 0;       // how long procedure A takes
std::int32_t closeAtCall = 0;  // procedure A's call that closes the window (0: none)

void ProcA() {
  callsA.push_back(NowMs());
  AdvanceHeadlessClock(slowBy);
  if (closeAtCall != 0 && static_cast<std::int32_t>(callsA.size()) == closeAtCall) RequestTerminate();
}
void ProcB() { callsB.push_back(NowMs()); }

class DrelTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHeadlessClock();
    TDrelTimer::Clear();
    callsA.clear();
    callsB.clear();
    stopAt = 1000;
    slowBy = 0;
    closeAtCall = 0;
    SetHeadlessPump([] {
      if (NowMs() >= stopAt) RequestTerminate();
    });
  }
  void TearDown() override { TDrelTimer::Clear(); }

  static void RunUntil(std::int32_t ms) {
    stopAt = ms;
    TDrelTimer::Start();
    TDrelTimer::Run();
  }
};

}  // namespace

TEST_F(DrelTimerTest, ProcedureRunsOnceMoreThanItsIntervalHasPassed) {
  TDrelTimer::AddThread(ProcA, 50, "ThreadMain");
  RunUntil(200);
  // Each pass sleeps 1 ms; a run needs strictly more than 50 ms since the last one's pass.
  EXPECT_EQ(callsA, (std::vector<std::int32_t>{51, 102, 153}));
}

TEST_F(DrelTimerTest, PausedEntryRunsAtOnceWhenGivenAnIntervalAfterALongPause) {
  TDrelTimer::AddThread(ProcA, 0, "ThreadMain");
  TDrelTimer::AddThread(nullptr, 10, "NoProc");
  SetHeadlessPump([] {
    if (NowMs() == 150) TDrelTimer::SetThreadInterval("ThreadMain", 100);
    if (NowMs() >= 400) RequestTerminate();
  });
  TDrelTimer::Start();
  TDrelTimer::Run();
  EXPECT_EQ(callsA, (std::vector<std::int32_t>{151, 252, 353}));
}

TEST_F(DrelTimerTest, SetThreadIntervalChangesOnlyTheFirstEntryOfThatName) {
  TDrelTimer::AddThread(ProcA, 0, "Twin");
  TDrelTimer::AddThread(ProcB, 0, "Twin");
  TDrelTimer::SetThreadInterval("Nobody", 10);
  TDrelTimer::SetThreadInterval("twin", 10);  // names compare exactly
  TDrelTimer::SetThreadInterval("Twin", 30);
  RunUntil(100);
  EXPECT_EQ(callsA, (std::vector<std::int32_t>{31, 62, 93}));
  EXPECT_TRUE(callsB.empty());
}

TEST_F(DrelTimerTest, SlowProcedureRunsAgainInTheNextPassNeverTwiceInOne) {
  slowBy = 80;
  TDrelTimer::AddThread(ProcA, 50, "ThreadMain");
  RunUntil(300);
  // The 80 ms spent inside counts toward the next period, measured from pass start.
  // The pass whose message processing saw the close (at 374) still runs its due procedure.
  EXPECT_EQ(callsA, (std::vector<std::int32_t>{51, 132, 213, 294, 375}));
}

TEST_F(DrelTimerTest, ClosingTheWindowAllowsAtMostTheCurrentPass) {
  closeAtCall = 2;
  TDrelTimer::AddThread(ProcA, 10, "ThreadMain");
  TDrelTimer::AddThread(ProcB, 10, "Later");
  RunUntil(1000);
  // A closed the window during the second pass; B, later in that same pass, still ran.
  EXPECT_EQ(callsA, (std::vector<std::int32_t>{11, 22}));
  EXPECT_EQ(callsB, (std::vector<std::int32_t>{11, 22}));
}

TEST_F(DrelTimerTest, RemovedEntryIsTakenOutAtTheNextPass) {
  TDrelTimer::AddThread(ProcA, 10, "Gone");
  TDrelTimer::AddThread(ProcB, 10, "Stays");
  TDrelTimer::RemoveThread("Gone");
  RunUntil(30);
  EXPECT_TRUE(callsA.empty());
  EXPECT_EQ(callsB, (std::vector<std::int32_t>{11, 22}));
}

TEST_F(DrelTimerTest, LoopWaitsForInputUntilTheNextProcedureIsDue) {
  TDrelTimer::AddThread(ProcA, 50, "ThreadMain");
  RunUntil(10);
  // The last pass began at 10: ProcA is due once 51 ms have passed since 0.
  EXPECT_EQ(HeadlessLastWaitBound(), 41);
  TDrelTimer::SetThreadInterval("ThreadMain", 0);
  ResetHeadlessClock();
  SetHeadlessPump([] { RequestTerminate(); });
  TDrelTimer::Run();
  EXPECT_EQ(HeadlessLastWaitBound(), 100) << "nothing due: a tenth of a second at a time";
}

TEST_F(DrelTimerTest, LoopDoesNotRunBeforeStart) {
  TDrelTimer::AddThread(ProcA, 10, "ThreadMain");
  TDrelTimer::Run();
  EXPECT_EQ(NowMs(), 0);
  EXPECT_TRUE(callsA.empty());
}
