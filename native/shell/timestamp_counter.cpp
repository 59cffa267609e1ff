#include "shell/timestamp_counter.h"

#include "platform/replay/recorded_hooks.h"

uint32_t ReadOriginalTimestampCounterLow() { return static_cast<uint32_t>(RuntimeReadTimestampCounter()); }
