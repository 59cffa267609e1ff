// The scheduler under forced record and replay modes: workers run one at a
// time, in slot order, only inside the main thread's rounds.
#include <gtest/gtest.h>

#include <thread>

#include "lockstep_fixture.h"
#include "os/critical_section.h"
#include "os/process_info.h"
#include "os/thread.h"

namespace {

TEST_F(LockstepTest, EverySleepStepsEachWorkerOnceInSlotOrder) {
  std::string trace;
  std::function<void()> scripts[4];
  for (int i = 0; i < 4; ++i) {
    scripts[i] = [this, &trace, i] {
      while (!stop_) {
        trace += static_cast<char>('0' + i);
        Sleep(1);
      }
    };
    Start(&scripts[i]);
  }
  EXPECT_EQ(trace, "");  // nothing runs before the first round
  for (int i = 0; i < 3; ++i) Sleep(0);
  EXPECT_EQ(trace, "012301230123");
  char schedule[1024];
  EXPECT_NE(std::string(LockstepDescribeSchedule(schedule, sizeof schedule))
                .find("; worker 3 (?, thread "),
            std::string::npos);
  EXPECT_NE(std::string(schedule).find("PARKED, suspend 0, last yield Sleep, waiting for nothing)"),
            std::string::npos);
  FinishWorkers();
}

TEST_F(LockstepTest, SelfSuspensionParksUntilTheCountReturnsToZero) {
  std::string trace;
  DWORD selfAnswer = 99;
  std::function<void()> script = [&] {
    trace += "a";
    selfAnswer = SuspendThread(GetCurrentThread());
    trace += "b";
  };
  HANDLE worker = Start(&script);
  Sleep(0);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(selfAnswer, 99u);  // still parked inside SuspendThread
  EXPECT_EQ(SuspendThread(worker), 1u);
  EXPECT_EQ(ResumeThread(worker), 2u);
  Sleep(0);
  Sleep(0);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(ResumeThread(worker), 1u);
  Sleep(0);
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(selfAnswer, 0u);
  EXPECT_EQ(WaitForSingleObject(worker, 5000), WAIT_OBJECT_0);
  FinishWorkers();
}

TEST_F(LockstepTest, NinthWorkerIsRefusedAndLogged) {
  std::function<void()> quick = [] {};
  for (int i = 0; i < kLockstepSlots; ++i) Start(&quick);
  HANDLE ninth = nullptr;
  EXPECT_EQ(LockstepStartThread(RunScript, nullptr, 0, &quick, &ninth), 0);
  EXPECT_EQ(ninth, nullptr);
  EXPECT_EQ(log_.Count("lockstep: more than 8 worker threads; the new one runs free"), 1);
  FinishWorkers();
}

// The main thread waits for L1, held by a worker that waits for L2, held by
// a second worker that lets it go after a few slices: rounds end the wait.
TEST_F(LockstepTest, ChainedWaitEndsByRounds) {
  CRITICAL_SECTION l1, l2;
  InitializeCriticalSection(&l1);
  InitializeCriticalSection(&l2);
  std::function<void()> first = [&] {
    EnterCriticalSection(&l1);
    Sleep(0);
    EnterCriticalSection(&l2);
    LeaveCriticalSection(&l2);
    LeaveCriticalSection(&l1);
  };
  std::function<void()> second = [&] {
    EnterCriticalSection(&l2);
    for (int i = 0; i < 3; ++i) Sleep(0);
    LeaveCriticalSection(&l2);
  };
  Start(&first);
  Start(&second);
  Sleep(0);
  EXPECT_EQ(OsCriticalSectionOwner(&l1), GetThreadId(handles_[0]));
  EnterCriticalSection(&l1);
  EXPECT_TRUE(OsCriticalSectionOwnedByCaller(&l1));
  LeaveCriticalSection(&l1);
  EXPECT_EQ(LockstepChainWaits(), 1u);
  EXPECT_EQ(log_.Count("lockstep: main thread"), 0);
  FinishWorkers();
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

long CountBlocking(const TestLog& log) {
  long n = 0;
  for (const std::string& line : log.Lines())
    if (line.rfind("lockstep: main thread (caller ", 0) == 0 && EndsWith(line, "; blocking")) ++n;
  return n;
}

// The worker holding L1 is suspended and waits for a lock of an outside
// thread: no round can end the wait, so after 20000 rounds it blocks for real
// and ends once replay stops and the worker runs free.
TEST_F(LockstepTest, WaitThatRoundsCannotEndBlocksAfterTheLimit) {
  ReplaySetModeForTest(kReplayReplay);
  CRITICAL_SECTION l1, l2;
  InitializeCriticalSection(&l1);
  InitializeCriticalSection(&l2);
  std::atomic<int> outsideHolds{0};
  std::thread outside([&] {
    OsEnterCriticalSection(&l2);
    outsideHolds = 1;
    while (CountBlocking(log_) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ReplaySetModeForTest(kReplayOff);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    LeaveCriticalSection(&l2);
  });
  while (!outsideHolds) std::this_thread::yield();
  std::function<void()> holder = [&] {
    EnterCriticalSection(&l1);
    EnterCriticalSection(&l2);
    LeaveCriticalSection(&l2);
    LeaveCriticalSection(&l1);
  };
  HANDLE worker = Start(&holder);
  Sleep(0);
  EXPECT_EQ(SuspendThread(worker), 0u);
  EnterCriticalSection(&l1);
  LeaveCriticalSection(&l1);
  outside.join();
  EXPECT_EQ(CountBlocking(log_), 1);
  long reports = 0;
  std::string blockingLine;
  for (const std::string& line : log_.Lines()) {
    if (line.rfind("lockstep: main thread (caller ", 0) != 0) continue;
    ++reports;
    if (EndsWith(line, "; blocking")) blockingLine = line;
  }
  EXPECT_EQ(reports, 6);  // 1000, 2000, 4000, 8000, 16000 and the blocking one
  EXPECT_NE(blockingLine.find(" waited 20001 rounds for lock "), std::string::npos) << blockingLine;
  EXPECT_NE(blockingLine.find(" owned by worker 0 (?, thread "), std::string::npos) << blockingLine;
  EXPECT_NE(blockingLine.find(", PARKED, suspend 1, parked at EnterCriticalSection) which waits for lock "),
            std::string::npos)
      << blockingLine;
  EXPECT_NE(blockingLine.find("(not a lock-step worker); blocking"), std::string::npos) << blockingLine;
  FinishWorkers();
}

TEST_F(LockstepTest, DescribesTheCallingThread) {
  char text[256];
  Sleep(0);
  EXPECT_EQ(std::string(LockstepDescribeCurrentThread(text, sizeof text)),
            "the main thread (" + std::to_string(GetCurrentThreadId()) + ") at the game loop");
  std::string seen;
  std::function<void()> script = [&] {
    char inside[256];
    seen = LockstepDescribeCurrentThread(inside, sizeof inside);
  };
  Start(&script);
  Sleep(0);
  EXPECT_EQ(seen.rfind("worker 0 (?, thread ", 0), 0u) << seen;
  EXPECT_NE(seen.find(", RUNNING, inside its slice; last yield start (not stepped yet))"), std::string::npos) << seen;
  std::thread other([&] { seen = LockstepDescribeCurrentThread(text, sizeof text); });
  other.join();
  EXPECT_NE(seen.find("(not a lock-step thread: its calls are never recorded)"), std::string::npos);
  FinishWorkers();
}

}  // namespace
