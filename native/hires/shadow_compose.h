// The frame composition's state other steps read. First version: the
// compose count, which stays 0 until the composition counts its frames.
#pragma once

#include <cstdint>

extern uint32_t g_composeCount;
