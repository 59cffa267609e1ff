#include "os/critical_section.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "os/process_info.h"

namespace {

TEST(CriticalSection, RecursionAndOwnerFields) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  EXPECT_EQ(OsCriticalSectionOwner(&section), 0u);
  EXPECT_EQ(section.LockCount, -1);
  for (int i = 0; i < 3; ++i) OsEnterCriticalSection(&section);
  EXPECT_TRUE(TryEnterCriticalSection(&section));
  EXPECT_EQ(section.RecursionCount, 4);
  EXPECT_EQ(OsCriticalSectionOwner(&section), GetCurrentThreadId());
  EXPECT_EQ(section.OwningThread, GetCurrentThreadId());
  EXPECT_TRUE(OsCriticalSectionOwnedByCaller(&section));
  for (int i = 0; i < 3; ++i) LeaveCriticalSection(&section);
  EXPECT_EQ(OsCriticalSectionOwner(&section), GetCurrentThreadId());
  LeaveCriticalSection(&section);
  EXPECT_EQ(OsCriticalSectionOwner(&section), 0u);
  EXPECT_EQ(section.RecursionCount, 0);
  EXPECT_EQ(section.LockCount, -1);
  DeleteCriticalSection(&section);
}

TEST(CriticalSection, OtherThreadSeesOwnerAndCannotEnter) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  OsEnterCriticalSection(&section);
  DWORD self = GetCurrentThreadId();
  BOOL tried = kTrue;
  DWORD seenOwner = 0;
  int ownedThere = 1;
  std::thread([&] {
    tried = TryEnterCriticalSection(&section);
    seenOwner = OsCriticalSectionOwner(&section);
    ownedThere = OsCriticalSectionOwnedByCaller(&section);
    LeaveCriticalSection(&section);  // not the owner: ignored
  }).join();
  EXPECT_FALSE(tried);
  EXPECT_EQ(seenOwner, self);
  EXPECT_EQ(ownedThere, 0);
  EXPECT_EQ(OsCriticalSectionOwner(&section), self);
  LeaveCriticalSection(&section);
  std::thread([&] {
    tried = TryEnterCriticalSection(&section);
    LeaveCriticalSection(&section);
  }).join();
  EXPECT_TRUE(tried);
}

// Counting without atomics under the lock shows mutual exclusion; the
// section is zeroed memory, never initialised, as a game global can be.
TEST(CriticalSection, ZeroedSectionIsDetectedAndExcludes) {
  CRITICAL_SECTION section;
  memset(&section, 0, sizeof section);
  EXPECT_TRUE(OsCriticalSectionIsZeroed(&section));
  long counter = 0;
  auto work = [&] {
    for (int i = 0; i < 20000; ++i) {
      OsEnterCriticalSection(&section);
      OsEnterCriticalSection(&section);
      counter = counter + 1;
      LeaveCriticalSection(&section);
      LeaveCriticalSection(&section);
    }
  };
  std::thread a(work), b(work), c(work);
  a.join();
  b.join();
  c.join();
  EXPECT_EQ(counter, 60000);
  EXPECT_EQ(OsCriticalSectionOwner(&section), 0u);
  InitializeCriticalSection(&section);
  EXPECT_FALSE(OsCriticalSectionIsZeroed(&section));
}

TEST(CriticalSection, WaiterGetsTheSectionAfterRelease) {
  CRITICAL_SECTION section;
  InitializeCriticalSectionAndSpinCount(&section, 100);
  OsEnterCriticalSection(&section);
  std::atomic<int> entered{0};
  std::thread waiter([&] {
    OsEnterCriticalSection(&section);
    entered = 1;
    LeaveCriticalSection(&section);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(entered.load(), 0);
  EXPECT_EQ(__atomic_load_n(&section.LockCount, __ATOMIC_RELAXED), 1);  // holder and one waiter
  LeaveCriticalSection(&section);
  waiter.join();
  EXPECT_EQ(entered.load(), 1);
}

// A holder that leaves and enters again at once, as the game thread does
// when it draws with no frame lock, must still let a waiting thread in.
TEST(CriticalSection, AHolderEnteringAgainAtOnceLetsTheWaiterIn) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  std::atomic<bool> started{false}, done{false}, timedOut{false};
  std::thread holder([&] {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done) {
      if (std::chrono::steady_clock::now() > deadline) {
        timedOut = true;
        return;
      }
      OsEnterCriticalSection(&section);
      started = true;
      auto busy = std::chrono::steady_clock::now() + std::chrono::microseconds(500);
      while (std::chrono::steady_clock::now() < busy) {
      }
      LeaveCriticalSection(&section);
    }
  });
  while (!started) std::this_thread::yield();
  for (int entry = 0; entry < 20; ++entry) {
    OsEnterCriticalSection(&section);
    LeaveCriticalSection(&section);
  }
  done = true;
  holder.join();
  EXPECT_FALSE(timedOut.load()) << "the waiter got in only after the holder stopped";
}

}  // namespace
