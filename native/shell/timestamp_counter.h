// The processor's time-stamp counter as the game reads it.
#pragma once

#include <cstdint>

// The low 32 bits of the counter; recorded and replayed like every clock.
uint32_t ReadOriginalTimestampCounterLow();
