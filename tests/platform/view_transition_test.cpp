// The host loop and its transitions, with the clock injected: a test main
// loop runs on the game fiber and reports what it saw.
#include "platform/view_transition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "os/clock.h"
#include "os/process_info.h"
#include "platform/lockstep.h"
#include "runtime/replay/replay.h"
#include "test_log.h"

namespace {

uint64_t g_nowMs;
uint64_t TestClock() { return g_nowMs * 1000000ull; }
void Advance(uint64_t ms) { g_nowMs += ms; }

struct Seen {
  int inGame = -1;
  uintptr_t stackAddress = 0;
  uint32_t yieldAt7 = 99;
  uint32_t yieldAt8 = 99;
  LONG recursionInner = -1;
  DWORD ownerAfterEnd = 1;
  int waitOutside = -1;
  int beginLogged = 0;
};
Seen g_seen;

class ViewTransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen = Seen{};
    g_nowMs = 1000;
    OsSetClockSource(TestClock);
    ReplaySetModeForTest(kReplayOff);
    LockstepInitialize();
    InitializeCriticalSection(ViewTransitionInputLock());
  }
  void TearDown() override {
    OsSetClockSource(nullptr);
    ReplaySetModeForTest(kReplayOff);
    ViewTransitionFailFiberForTest(0);
  }
  std::vector<std::string> TransitionLines() const {
    std::vector<std::string> kept;
    for (const std::string& line : log_.Lines())
      if (line.rfind("transition:", 0) == 0) kept.push_back(line);
    return kept;
  }
  TestLog log_;
};

uint32_t Rounds() { return ViewTransitionHostRounds(); }

// Calls from another thread must leave the open transition alone.
void PokeFromAnotherThread() {
  std::thread other([] {
    ViewTransitionPhase("Elsewhere");
    ViewTransitionResource();
    ViewTransitionEnd();
  });
  other.join();
}

int NestedLoop(HINSTANCE, HINSTANCE, LPSTR, int) {
  int local = 0;
  g_seen.inGame = InGame();
  g_seen.stackAddress = reinterpret_cast<uintptr_t>(&local);
  ViewTransitionEnd();  // without a begin: nothing
  ViewTransitionPhase("Nowhere");
  ViewTransitionResource();
  ViewTransitionBegin("Starting game");
  Advance(150);
  ViewTransitionPhase("Loading screen");
  PokeFromAnotherThread();
  uint32_t before = Rounds();
  Advance(7);
  ViewTransitionResource();
  g_seen.yieldAt7 = Rounds() - before;
  before = Rounds();
  Advance(1);
  ViewTransitionResource();
  g_seen.yieldAt8 = Rounds() - before;
  ViewTransitionBegin("Opening panel");
  g_seen.recursionInner = ViewTransitionInputLock()->RecursionCount;
  Advance(100);
  ViewTransitionResource();
  Advance(99);
  ViewTransitionResource();
  ViewTransitionEnd();
  Advance(1);
  ViewTransitionEnd();
  g_seen.ownerAfterEnd = OsCriticalSectionOwner(ViewTransitionInputLock());
  g_seen.waitOutside = ViewTransitionWait(5);
  // The main loop returns with two levels still open.
  ViewTransitionBegin("Leaving screen");
  ViewTransitionBegin("Preparing screen");
  return 7;
}

TEST_F(ViewTransitionTest, NestedTransitionsLogCountAndYieldOnTheGameFiber) {
  ASSERT_EQ(ViewTransitionRun(NestedLoop, nullptr, nullptr, nullptr, 0), 7);
  EXPECT_EQ(g_seen.inGame, 1);
  EXPECT_NE(g_seen.stackAddress, 0u);
  EXPECT_LT(g_seen.stackAddress, 0x100000000ull);
  EXPECT_EQ(g_seen.yieldAt7, 0u);
  EXPECT_EQ(g_seen.yieldAt8, 1u);
  EXPECT_EQ(g_seen.recursionInner, 2);
  EXPECT_EQ(g_seen.ownerAfterEnd, 0u);
  EXPECT_EQ(g_seen.waitOutside, 0);
  std::vector<std::string> expected = {
      "transition: begin Starting game",
      "transition: step 150 ms after resource 0 in Starting game",
      "transition: Loading screen (0 resources)",
      "transition: begin Opening panel",
      "transition: step 100 ms after resource 2 in Loading screen",
      "transition: complete, 4 resources, 358 ms",
      "transition: begin Leaving screen",
      "transition: begin Preparing screen",
  };
  EXPECT_EQ(TransitionLines(), expected);
  // Force-closed on return: the lock is free and later calls do nothing.
  EXPECT_EQ(OsCriticalSectionOwner(ViewTransitionInputLock()), 0u);
  EXPECT_EQ(ViewTransitionActive(), 0);
  ViewTransitionBegin("After the loop");
  EXPECT_EQ(TransitionLines().size(), expected.size());
  EXPECT_EQ(ViewTransitionGameStack(), nullptr);
}

int DirectLoop(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  g_seen.inGame = InGame();
  ViewTransitionBegin("Starting game");
  ViewTransitionResource();
  ViewTransitionEnd();
  g_seen.waitOutside = ViewTransitionWaitForInput(1) + ViewTransitionFrameBegin();
  return showCommand;
}

TEST_F(ViewTransitionTest, RecordReplayOrNoFiberCallsTheLoopDirectly) {
  struct Case {
    int mode;
    int failFiber;
  } cases[] = {{kReplayRecord, 0}, {kReplayReplay, 0}, {kReplayOff, 1}};
  for (const Case& c : cases) {
    ReplaySetModeForTest(c.mode);
    ViewTransitionFailFiberForTest(c.failFiber);
    g_seen = Seen{};
    EXPECT_EQ(ViewTransitionRun(DirectLoop, nullptr, nullptr, nullptr, 5), 5);
    EXPECT_EQ(g_seen.inGame, 0) << c.mode;
    EXPECT_EQ(g_seen.waitOutside, 0) << c.mode;
  }
  EXPECT_TRUE(TransitionLines().empty());
  EXPECT_EQ(OsCriticalSectionOwner(ViewTransitionInputLock()), 0u);
}

std::atomic<int> g_holderState;

int BusyLockLoop(HINSTANCE, HINSTANCE, LPSTR, int) {
  while (g_holderState.load() != 1) YieldToHost(1);
  g_holderState = 2;  // the holder keeps the lock a while from here, however slow the start was
  uint32_t before = Rounds();
  int frame = ViewTransitionFrameBegin();
  g_seen.yieldAt8 = Rounds() - before;
  g_seen.ownerAfterEnd = OsCriticalSectionOwner(ViewTransitionInputLock());
  ViewTransitionFrameEnd(frame);
  return frame;
}

// A worker holds the UI lock: the game fiber lets the host run until it is free.
TEST_F(ViewTransitionTest, GameFiberWaitsForTheUiLockByYielding) {
  g_holderState = 0;
  std::thread holder([] {
    OsEnterCriticalSection(ViewTransitionInputLock());
    g_holderState = 1;
    while (g_holderState.load() != 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    LeaveCriticalSection(ViewTransitionInputLock());
  });
  EXPECT_EQ(ViewTransitionRun(BusyLockLoop, nullptr, nullptr, nullptr, 0), 1);
  holder.join();
  EXPECT_GE(g_seen.yieldAt8, 3u);
  EXPECT_EQ(g_seen.ownerAfterEnd, GetCurrentThreadId());
  EXPECT_EQ(OsCriticalSectionOwner(ViewTransitionInputLock()), 0u);
}

}  // namespace
