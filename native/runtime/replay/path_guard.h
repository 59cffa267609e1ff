// The path guard (SALTMARROW_PATH_GUARD=1): logs the file paths the game
// opens that look damaged: a byte outside printable ASCII, an overlong
// path, or a second path glued behind a file extension.
#pragma once

// No result: the caller goes on with the path unchanged. caller is the
// address the guarded call returns to.
void BoundaryPathGuard(const char* what, const char* path, const void* caller);
// Tests: the switch is read again at the next call.
void BoundaryPathGuardReset();
