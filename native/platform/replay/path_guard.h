// The path guard: sees every path the game asks the outside world to open,
// with the game code that asked.
#pragma once

// No result: the caller goes on with the path unchanged.
void BoundaryPathGuard(const char* what, const char* path, const void* caller);
