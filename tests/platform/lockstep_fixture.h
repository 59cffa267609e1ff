// Record mode forced for a test, synthetic workers that run a script, and
// the clean-up that lets every worker finish.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "os/handle.h"
#include "platform/lockstep.h"
#include "runtime/replay/replay.h"
#include "test_log.h"

inline void RunScript(void* script) { (*static_cast<std::function<void()>*>(script))(); }

class LockstepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LockstepInitialize();
    ReplaySetModeForTest(kReplayRecord);
    stop_ = 0;
  }
  void TearDown() override {
    FinishWorkers();
    ReplaySetModeForTest(kReplayOff);
    for (HANDLE h : handles_) {
      WaitForSingleObject(h, 5000);
      OsCloseHandle(h);
    }
    LockstepResetForTest();
  }
  // Each test calls this before its scripts go out of scope: workers still
  // scheduled finish in the rounds of these sleeps.
  void FinishWorkers() {
    stop_ = 1;
    for (int i = 0; i < 20; ++i) Sleep(0);
  }
  HANDLE Start(std::function<void()>* script) {
    HANDLE handle = nullptr;
    EXPECT_EQ(LockstepStartThread(RunScript, nullptr, 0, script, &handle), 1);
    if (handle != nullptr) handles_.push_back(handle);
    return handle;
  }
  std::atomic<int> stop_{0};
  std::vector<HANDLE> handles_;
  TestLog log_;
};
