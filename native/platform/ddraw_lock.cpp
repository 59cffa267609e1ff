#include "platform/ddraw_lock.h"

#include <mutex>

#include "os/critical_section.h"

namespace {
CRITICAL_SECTION g_drawLock;
std::once_flag g_drawLockOnce;
}  // namespace

void DrawLockInitialize() {
  std::call_once(g_drawLockOnce, [] { InitializeCriticalSection(&g_drawLock); });
}

// Surfaces can be used before any device exists only by mistake; the lock
// makes itself rather than fail.
void DrawLock() {
  DrawLockInitialize();
  OsEnterCriticalSection(&g_drawLock);
}

void DrawUnlock() { LeaveCriticalSection(&g_drawLock); }
