#include "os/clock.h"

#include <time.h>
#include <x86intrin.h>

namespace {

OsClockSource g_clockSource;

uint64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
}

}  // namespace

uint64_t OsClockNanoseconds() {
  OsClockSource source = __atomic_load_n(&g_clockSource, __ATOMIC_ACQUIRE);
  return source != nullptr ? source() : MonotonicNanoseconds();
}

void OsSetClockSource(OsClockSource source) { __atomic_store_n(&g_clockSource, source, __ATOMIC_RELEASE); }

ULONGLONG GetTickCount64() { return OsClockNanoseconds() / 1000000ull; }
DWORD OsGetTickCount() { return static_cast<DWORD>(GetTickCount64()); }
DWORD OsTimeGetTime() { return static_cast<DWORD>(GetTickCount64()); }

BOOL QueryPerformanceCounter(LARGE_INTEGER* counter) {
  if (counter == nullptr) return kFalse;
  counter->QuadPart = static_cast<LONGLONG>(OsClockNanoseconds());
  return kTrue;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (frequency == nullptr) return kFalse;
  frequency->QuadPart = 1000000000;
  return kTrue;
}

uint64_t OsReadTimeStampCounter() {
  if (__atomic_load_n(&g_clockSource, __ATOMIC_ACQUIRE) != nullptr) return OsClockNanoseconds();
  return __rdtsc();
}

timespec OsDeadlineAfter(DWORD milliseconds) {
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += milliseconds / 1000;
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  return deadline;
}
