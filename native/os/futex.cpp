#include "os/futex.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <climits>

#if defined(__SANITIZE_THREAD__)
namespace {
// ThreadSanitizer holds a signal back until its thread enters a call it
// watches, and a raw futex wait is none: a suspend sent to a thread blocked
// on a lock would not land before the lock's holder gave up on it. Under
// it a wait is cut into slices, each ended by a sleep it watches (every
// caller waits in a loop, so an early return only looks again).
constexpr int64_t kWatchedSliceNs = 10000000;
}  // namespace
#endif

void OsFutexWait(uint32_t* word, uint32_t expected, int64_t timeoutNs) {
#if defined(__SANITIZE_THREAD__)
  if (timeoutNs < 0 || timeoutNs > kWatchedSliceNs) timeoutNs = kWatchedSliceNs;
  struct SleepAfter {
    ~SleepAfter() {
      timespec none{};
      nanosleep(&none, nullptr);
    }
  } deliverHeldSignals;
#endif
  timespec limit{};
  timespec* timeout = nullptr;
  if (timeoutNs >= 0) {
    limit.tv_sec = timeoutNs / 1000000000;
    limit.tv_nsec = timeoutNs % 1000000000;
    timeout = &limit;
  }
  syscall(SYS_futex, word, FUTEX_WAIT_PRIVATE, expected, timeout, nullptr, 0);
}

void OsFutexWake(uint32_t* word, int count) {
  syscall(SYS_futex, word, FUTEX_WAKE_PRIVATE, count > 0 ? count : INT_MAX, nullptr, nullptr, 0);
}
