#include "os/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "os/process_info.h"
#include "os/stack_walk.h"
#include "wait_until.h"

namespace {

struct Worker {
  std::atomic<int> started{0};
  std::atomic<uint64_t> counter{0};
  std::atomic<int> stop{0};
  std::atomic<DWORD> threadId{0};
};

DWORD CountUntilStopped(void* parameter) {
  auto* worker = static_cast<Worker*>(parameter);
  worker->threadId = GetCurrentThreadId();
  worker->started = 1;
  while (!worker->stop) worker->counter++;
  return 5;
}

struct ThreadFixture : ::testing::Test {
  Worker worker;
  HANDLE thread = nullptr;
  void Start(DWORD flags) { thread = CreateThread(nullptr, 0, CountUntilStopped, &worker, flags, nullptr); }
  void TearDown() override {
    worker.stop = 1;
    while (thread != nullptr && OsResumeThread(thread) > 1) {
    }
    if (thread != nullptr) {
      EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
      OsCloseHandle(thread);
    }
  }
  // The counter does not move over a while.
  bool Frozen() {
    uint64_t before = worker.counter;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    return worker.counter == before;
  }
};

TEST_F(ThreadFixture, CreatedSuspendedRunsOnlyAfterResume) {
  DWORD id = 0;
  thread = CreateThread(nullptr, 0, CountUntilStopped, &worker, CREATE_SUSPENDED, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(GetThreadId(thread), id);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(worker.started.load(), 0);
  EXPECT_EQ(OsResumeThread(thread), 1u);
  EXPECT_TRUE(WaitUntil([&] { return worker.started == 1; }));
  EXPECT_EQ(worker.threadId.load(), id);
}

TEST_F(ThreadFixture, SuspendCountsAnswerZeroOneTwo) {
  Start(0);
  ASSERT_TRUE(WaitUntil([&] { return worker.started == 1; }));
  EXPECT_EQ(OsSuspendThread(thread), 0u);
  EXPECT_EQ(OsSuspendThread(thread), 1u);
  EXPECT_EQ(OsResumeThread(thread), 2u);
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(OsResumeThread(thread), 1u);
  EXPECT_EQ(OsResumeThread(thread), 0u);
}

// Whether the suspended thread's stack, walked from its saved context,
// passes through the worker loop within its first eight frames.
bool StoppedInWorkerLoop(HANDLE thread) {
  CONTEXT context;
  if (!GetThreadContext(thread, &context)) return false;
  uint64_t frames[kOsMaxStackFrames];
  int count = OsWalkStack(&context, frames, kOsMaxStackFrames);
  for (int i = 0; i < count && i < 8; ++i) {
    OsSymbol symbol;
    if (OsSymbolize(frames[i], i == 0, &symbol) && strstr(symbol.name, "CountUntilStopped") != nullptr) return true;
  }
  return false;
}

TEST_F(ThreadFixture, SuspendedByAnotherThreadStopsAndGoesOn) {
  Start(0);
  ASSERT_TRUE(WaitUntil([&] { return worker.counter > 1000; }));
  ASSERT_EQ(OsSuspendThread(thread), 0u);
  EXPECT_TRUE(Frozen());
  // In the loop itself, or in an atomic it calls (unoptimised builds, or the
  // sanitizer's own atomics a few frames deep). A thread stopped inside
  // sanitizer code without frame records cannot be walked: stop it again,
  // for some seconds rather than some times, as how often it stops there
  // depends on the load.
  bool named = StoppedInWorkerLoop(thread);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!named && std::chrono::steady_clock::now() < deadline) {
    uint64_t at = worker.counter;
    ASSERT_EQ(OsResumeThread(thread), 1u);
    ASSERT_TRUE(WaitUntil([&] { return worker.counter > at + 100; }));
    ASSERT_EQ(OsSuspendThread(thread), 0u);
    named = StoppedInWorkerLoop(thread);
  }
  EXPECT_TRUE(named);
  uint64_t frozenAt = worker.counter;
  EXPECT_EQ(OsResumeThread(thread), 1u);
  EXPECT_TRUE(WaitUntil([&] { return worker.counter > frozenAt + 1000; }));
  CONTEXT context;
  EXPECT_FALSE(GetThreadContext(thread, &context));  // running again
}

TEST_F(ThreadFixture, CreatedSuspendedCountsLikeAnySuspension) {
  Start(CREATE_SUSPENDED);
  EXPECT_EQ(OsSuspendThread(thread), 1u);
  EXPECT_EQ(OsResumeThread(thread), 2u);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(worker.started.load(), 0);
  EXPECT_EQ(OsResumeThread(thread), 1u);
  EXPECT_TRUE(WaitUntil([&] { return worker.started == 1; }));
}

std::atomic<int> g_selfStage;

DWORD SuspendSelf(void*) {
  g_selfStage = 1;
  DWORD previous = OsSuspendThread(GetCurrentThread());
  g_selfStage = 2;
  return previous;
}

TEST(Thread, SelfSuspensionIsResumedFromAnotherThread) {
  g_selfStage = 0;
  HANDLE thread = CreateThread(nullptr, 0, SuspendSelf, nullptr, 0, nullptr);
  ASSERT_TRUE(WaitUntil([] { return g_selfStage == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(g_selfStage.load(), 1);
  CONTEXT context;
  EXPECT_TRUE(GetThreadContext(thread, &context));
  EXPECT_EQ(OsResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  EXPECT_EQ(g_selfStage.load(), 2);
  DWORD code = 99;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 0u);  // its own SuspendThread answered the previous count
  OsCloseHandle(thread);
}

// The main thread (not made by CreateThread) gets a real handle through
// DuplicateHandle, and another thread can stop it.
TEST(Thread, DuplicatedMainThreadHandleCanBeSuspended) {
  HANDLE self = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, 0, kFalse,
                              DUPLICATE_SAME_ACCESS));
  EXPECT_EQ(GetThreadId(self), GetCurrentThreadId());
  std::atomic<uint64_t> spins{0};
  std::atomic<int> suspended{0};
  std::atomic<uint64_t> atSuspend{0};
  std::thread other([&] {
    WaitUntil([&] { return spins > 1000; });
    EXPECT_EQ(OsSuspendThread(self), 0u);
    atSuspend = spins.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    suspended = spins == atSuspend ? 1 : 2;
    OsResumeThread(self);
  });
  while (suspended == 0) spins++;
  other.join();
  EXPECT_EQ(suspended.load(), 1);
  EXPECT_TRUE(OsCloseHandle(self));
}

TEST(Thread, DuplicateKeepsTheObjectAfterTheOriginalIsClosed) {
  Worker worker;
  HANDLE thread = CreateThread(nullptr, 0, CountUntilStopped, &worker, 0, nullptr);
  HANDLE copy = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &copy, 0, kFalse,
                              DUPLICATE_SAME_ACCESS));
  EXPECT_TRUE(OsCloseHandle(thread));
  worker.stop = 1;
  EXPECT_EQ(WaitForSingleObject(copy, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(copy, &code));
  EXPECT_EQ(code, 5u);
  EXPECT_EQ(OsSuspendThread(copy), 0xFFFFFFFFu);  // it has ended
  EXPECT_TRUE(OsCloseHandle(copy));
}

// The priority is kept on the thread object: every handle of the thread
// sees it, and a bad handle is refused.
TEST(Thread, PriorityIsRecordedOnTheThreadObject) {
  HANDLE self = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, 0, kFalse,
                              DUPLICATE_SAME_ACCESS));
  EXPECT_TRUE(SetThreadPriority(self, THREAD_PRIORITY_BELOW_NORMAL));
  EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_BELOW_NORMAL);
  EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL));
  EXPECT_EQ(GetThreadPriority(self), THREAD_PRIORITY_NORMAL);
  EXPECT_FALSE(SetThreadPriority(nullptr, THREAD_PRIORITY_NORMAL));
  EXPECT_EQ(GetThreadPriority(nullptr), THREAD_PRIORITY_ERROR_RETURN);
  EXPECT_TRUE(OsCloseHandle(self));
}

}  // namespace
