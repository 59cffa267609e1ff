// A worker that overruns its slice: reported once, and the run goes on.
#include <chrono>

#include "lockstep_fixture.h"

namespace {

void Spin(int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
  }
}

TEST_F(LockstepTest, OverrunIsReportedOnceAndTheRunGoesOn) {
  std::string trace;
  std::function<void()> script = [&] {
    Spin(5200);
    trace += "1";
    Sleep(0);
    Spin(5200);
    trace += "2";
    Sleep(0);
    trace += "3";
  };
  Start(&script);
  Sleep(0);  // times out after 5000 ms
  EXPECT_EQ(log_.Count("lockstep: worker 0 (?) did not yield within 5000 ms"), 1);
  Sleep(0);  // waits for the park, then steps the second overrun
  Sleep(0);  // waits for the park, then steps the last slice
  EXPECT_EQ(trace, "123");
  EXPECT_EQ(log_.Count("lockstep: worker 0 (?) did not yield within 5000 ms"), 1);
  FinishWorkers();
}

}  // namespace
