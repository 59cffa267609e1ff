#include "shell/cpu_clock.h"

#include "os/thread.h"
#include "platform/replay/recorded_hooks.h"
#include "platform/view_transition.h"
#include "runtime/replay/replay.h"
#include "shell/timestamp_counter.h"

namespace {

constexpr uint32_t kEdgeMs = 2;
constexpr uint32_t kSpanMs = 1000;
constexpr uint32_t kCountsPerMegahertz = 1000000;

void WaitOneMillisecond() {
  // Only a replay polls without waiting: a recording waits as a plain run
  // does, so its stream does not fill with a second of back-to-back clock
  // reads, and the replay reads the same values however fast it goes.
  if (ReplayMode() == kReplayReplay) return;
  if (!ViewTransitionWait(1)) OsSleep(1);
}

}  // namespace

uint32_t CalibrateOriginalCpuClockFrequency() {
  uint32_t first = timeGetTime();
  uint32_t start = first;
  while (start - first < kEdgeMs) {
    WaitOneMillisecond();
    start = timeGetTime();
  }
  uint32_t counter = ReadOriginalTimestampCounterLow();
  while (timeGetTime() - start <= kSpanMs) WaitOneMillisecond();
  return (ReadOriginalTimestampCounterLow() - counter) / kCountsPerMegahertz;
}
