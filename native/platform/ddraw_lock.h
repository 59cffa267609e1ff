// The one lock of the whole DirectDraw layer (devices, surfaces, palettes,
// the live-surface list). Recursive. Entered through the operating
// system's own entry: taking it is never a lock-step yield point. When both
// are held it is taken before the platform core's (presenter) lock.
#pragma once

// Creates the lock when it does not exist yet.
void DrawLockInitialize();
void DrawLock();
void DrawUnlock();

struct DrawLockGuard {
  DrawLockGuard() { DrawLock(); }
  ~DrawLockGuard() { DrawUnlock(); }
  DrawLockGuard(const DrawLockGuard&) = delete;
  DrawLockGuard& operator=(const DrawLockGuard&) = delete;
};
