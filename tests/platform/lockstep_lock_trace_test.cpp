// Lock diagnostics outside record and replay: SALTMARROW_LOCK_TRACE and the
// report of a zeroed critical section.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "os/critical_section.h"
#include "platform/lockstep.h"
#include "runtime/replay/replay.h"
#include "test_log.h"

namespace {

class LockTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReplaySetModeForTest(kReplayOff);
    LockstepInitialize();
    LockstepResetForTest();
  }
  void TearDown() override {
    unsetenv("SALTMARROW_LOCK_TRACE");
    LockstepResetForTest();
  }
  TestLog log_;
};

void EnterTwice(CRITICAL_SECTION* lock) {
  for (int i = 0; i < 2; ++i) {
    EnterCriticalSection(lock);
    LeaveCriticalSection(lock);
  }
}

TEST_F(LockTraceTest, TraceIsOnForOneToSevenCharactersBeginningWithOne) {
  struct Case {
    const char* value;  // null: unset
    long lines;
  } cases[] = {{"1", 2}, {"1234567", 2}, {"12345678", 0}, {"0", 0}, {"", 0}, {nullptr, 0}};
  for (const Case& c : cases) {
    TestLog log;
    if (c.value != nullptr) setenv("SALTMARROW_LOCK_TRACE", c.value, 1);
    else unsetenv("SALTMARROW_LOCK_TRACE");
    LockstepResetForTest();
    CRITICAL_SECTION lock;
    InitializeCriticalSection(&lock);
    EnterTwice(&lock);
    EXPECT_EQ(log.Count("lock: enter "), c.lines) << (c.value ? c.value : "unset");
    EXPECT_EQ(log.Count("lock: SALTMARROW_LOCK_TRACE=1; every EnterCriticalSection outside replay is logged"),
              c.lines > 0 ? 1 : 0);
    DeleteCriticalSection(&lock);
  }
}

TEST_F(LockTraceTest, ZeroedLockIsReportedOnceAndStillLocks) {
  CRITICAL_SECTION zeroed;
  memset(&zeroed, 0, sizeof zeroed);
  EnterTwice(&zeroed);
  CRITICAL_SECTION another;
  memset(&another, 0, sizeof another);
  EnterCriticalSection(&another);
  EXPECT_TRUE(OsCriticalSectionOwnedByCaller(&another));
  LeaveCriticalSection(&another);
  long reported = 0;
  for (const std::string& line : log_.Lines()) {
    if (line.rfind("lock: enter ", 0) != 0) continue;
    ++reported;
    EXPECT_NE(line.find(" DebugInfo=0000000000000000 LockCount="), std::string::npos) << line;
    EXPECT_NE(line.find("  <== NOT INITIALIZED (or zeroed): ntdll will fault on contention"), std::string::npos);
  }
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(OsCriticalSectionOwner(&zeroed), 0u);
}

}  // namespace
