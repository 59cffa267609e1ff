// The high-resolution renderer's switch, its settings and the renderer lock.
// The scale is decided once, on the first call, from SALTMARROW_HIRES_SCALE
// and the mounted asset packs; the settings are read only when it is
// accepted. The lock is a recursive section of the operating system's own,
// which the lock-step scheduler of record and replay never sees.
#pragma once

#include <cstdint>

#include "os/critical_section.h"

constexpr uint64_t kShadowDefaultCacheBudget = uint64_t{512} << 20;
// Holds of the lock this long or longer are logged when profiling.
constexpr int64_t kShadowSlowLockMicroseconds = 8000;

extern int32_t g_scale;  // -1 before the first call, then 1, 2 or 4
extern uint64_t g_cacheBudget;
extern int32_t g_trace;
extern uint32_t g_profile;
extern CRITICAL_SECTION g_lock;
extern uint8_t g_lockReady;
extern void (*g_realEnter)(CRITICAL_SECTION*);

// The scale behind the platform's ShadowScale: decided by the first call.
int HiresScale();
// Forgets the decision so the next call reads the settings again (tests).
void HiresScaleReset();

// Enters the renderer lock; with profiling the outermost entry of a thread
// notes the time and its caller. Every ShadowLock is paired with one ShadowUnlock.
void ShadowLock();
void ShadowUnlock();

struct ShadowLockGuard {
  ShadowLockGuard() { ShadowLock(); }
  ~ShadowLockGuard() { ShadowUnlock(); }
  ShadowLockGuard(const ShadowLockGuard&) = delete;
  ShadowLockGuard& operator=(const ShadowLockGuard&) = delete;
};

// The destroy and flip notifications the platform forwards while the
// scale is above 1.
void HiresSurfaceDestroyed(void* surface);
void HiresFlip(void* front, void* back);
