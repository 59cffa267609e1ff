// The processor's clock rate, measured once at start-up.
#pragma once

#include <cstdint>

// The processor clock in MHz: the time-stamp counter's advance over a little
// more than one second of timeGetTime, begun at a fresh millisecond edge.
// Yields to the host (or sleeps) 1 ms between polls; while a recorded run
// is replayed it polls without waiting, the clock being the recorded one.
uint32_t CalibrateOriginalCpuClockFrequency();
