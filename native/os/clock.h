// The one clock every time read goes through: CLOCK_MONOTONIC by default,
// replaceable by tests so that timing logic runs without the wall clock.
#pragma once

#include <time.h>

#include "os/win_types.h"

using OsClockSource = uint64_t (*)();

// Nanoseconds since an arbitrary start.
uint64_t OsClockNanoseconds();
// Installs a replacement source; null restores the real clock. While a
// replacement is installed the time-stamp counter reads the same value.
void OsSetClockSource(OsClockSource source);

// The operating system's clocks; the game-facing GetTickCount and
// timeGetTime are the recorded hooks of the platform.
DWORD OsGetTickCount();
ULONGLONG GetTickCount64();
DWORD OsTimeGetTime();
// The counter runs at 1 GHz (nanoseconds).
BOOL QueryPerformanceCounter(LARGE_INTEGER* counter);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
uint64_t OsReadTimeStampCounter();

// CLOCK_MONOTONIC now plus the milliseconds, for timed waits on the real
// clock (waits are not what the replaceable clock stands for).
timespec OsDeadlineAfter(DWORD milliseconds);
