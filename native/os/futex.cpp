#include "os/futex.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <climits>

void OsFutexWait(uint32_t* word, uint32_t expected, int64_t timeoutNs) {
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
