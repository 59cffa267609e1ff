#include "platform/replay/boundary_trace.h"

// No trace file is opened yet, so there is nowhere to write.
void BoundaryTrace(const char*, ...) {}
