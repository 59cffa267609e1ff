#include "platform/replay/path_guard.h"

// Nothing records paths yet, so there is nothing to check them against.
void BoundaryPathGuard(const char*, const char*, const void*) {}
