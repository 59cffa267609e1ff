#include "os/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "os/srw_lock.h"
#include "wait_until.h"

namespace {

struct Waiters {
  std::atomic<int> released{0};
  std::vector<std::thread> threads;
  void Start(HANDLE event, int count) {
    for (int i = 0; i < count; ++i)
      threads.emplace_back([this, event] {
        if (WaitForSingleObject(event, 10000) == WAIT_OBJECT_0) released++;
      });
  }
  void Join() {
    for (auto& t : threads) t.join();
  }
};

TEST(Event, AutoResetReleasesExactlyOneWaiterPerSet) {
  HANDLE event = CreateEventA(nullptr, kFalse, kFalse, nullptr);
  ASSERT_NE(event, nullptr);
  Waiters waiters;
  waiters.Start(event, 3);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_TRUE(SetEvent(event));
  EXPECT_TRUE(WaitUntil([&] { return waiters.released == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(waiters.released.load(), 1);
  SetEvent(event);
  EXPECT_TRUE(WaitUntil([&] { return waiters.released == 2; }));
  SetEvent(event);
  EXPECT_TRUE(WaitUntil([&] { return waiters.released == 3; }));
  waiters.Join();
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);  // consumed
  EXPECT_TRUE(OsCloseHandle(event));
}

TEST(Event, ManualResetReleasesEveryWaiterUntilReset) {
  HANDLE event = CreateEventA(nullptr, kTrue, kFalse, nullptr);
  Waiters waiters;
  waiters.Start(event, 3);
  SetEvent(event);
  waiters.Join();
  EXPECT_EQ(waiters.released.load(), 3);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  ResetEvent(event);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  OsCloseHandle(event);
}

TEST(Event, InitialStateAndBadHandles) {
  HANDLE set = CreateEventA(nullptr, kFalse, kTrue, nullptr);
  EXPECT_EQ(WaitForSingleObject(set, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(set, 0), WAIT_TIMEOUT);
  OsCloseHandle(set);
  int notAnObject = 0;
  EXPECT_FALSE(SetEvent(&notAnObject));
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  EXPECT_FALSE(OsCloseHandle(nullptr));
}

TEST(SrwLock, SharedHoldersExcludeWriters) {
  SRWLOCK lock = SRWLOCK_INIT;
  AcquireSRWLockShared(&lock);
  BOOL otherShared = kFalse, otherExclusive = kTrue;
  std::thread([&] {
    otherShared = TryAcquireSRWLockShared(&lock);
    if (otherShared) ReleaseSRWLockShared(&lock);
    otherExclusive = TryAcquireSRWLockExclusive(&lock);
  }).join();
  EXPECT_TRUE(otherShared);
  EXPECT_FALSE(otherExclusive);
  ReleaseSRWLockShared(&lock);
  AcquireSRWLockExclusive(&lock);
  std::thread([&] { otherShared = TryAcquireSRWLockShared(&lock); }).join();
  EXPECT_FALSE(otherShared);
  ReleaseSRWLockExclusive(&lock);
}

}  // namespace
