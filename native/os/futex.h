// Futex waits and wakes on 32-bit words; the building block of the locks,
// the suspension handshake and the start gate. Safe in signal handlers.
#pragma once

#include <cstdint>

// Waits while *word equals expected, at most timeoutNs (negative: no limit).
// Returns after a wake, a timeout, a signal or a changed value; callers
// re-check their condition.
void OsFutexWait(uint32_t* word, uint32_t expected, int64_t timeoutNs);
void OsFutexWake(uint32_t* word, int count);
