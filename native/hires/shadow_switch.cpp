#include "hires/shadow_switch.h"

#include <cstdlib>

#include "os/clock.h"
#include "os/process_info.h"
#include "runtime/asset_packs.h"
#include "runtime/log.h"

int32_t g_scale = -1;
uint64_t g_cacheBudget = 0;
int32_t g_trace = 0;
uint32_t g_profile = 0;
CRITICAL_SECTION g_lock;
uint8_t g_lockReady = 0;
void (*g_realEnter)(CRITICAL_SECTION*) = nullptr;

namespace {

thread_local int32_t g_profileDepth = 0;
thread_local int64_t g_profileStart = 0;
thread_local void* g_profileCaller = nullptr;

uint64_t CacheBudgetFrom(const char* text) {
  long megabytes = text != nullptr ? atol(text) : 0;
  return megabytes > 0 ? static_cast<uint64_t>(megabytes) << 20 : kShadowDefaultCacheBudget;
}

void ReadAcceptedSettings() {
  g_cacheBudget = CacheBudgetFrom(getenv("SALTMARROW_HIRES_CACHE_MB"));
  const char* trace = getenv("SALTMARROW_HIRES_TRACE");
  g_trace = trace != nullptr ? atoi(trace) : 0;
  g_profile = getenv("SALTMARROW_HIRES_PROFILE") != nullptr ? 1 : 0;
}

void InitializeLock() {
  if (g_lockReady) return;
  g_realEnter = OsEnterCriticalSection;
  InitializeCriticalSection(&g_lock);
  g_lockReady = 1;
}

int DecideScale() {
  const char* text = getenv("SALTMARROW_HIRES_SCALE");
  g_scale = 1;
  if (text == nullptr) return 1;
  int requested = atoi(text);
  if (requested != 2 && requested != 4) {
    if (text[0] != 0) ReferenceLog("shadow: SALTMARROW_HIRES_SCALE=%s is not 2 or 4; off", text);
    return 1;
  }
  if (!AssetPacksMounted()) {
    ReferenceLog("shadow: SALTMARROW_HIRES_SCALE=%d ignored: no asset pack mounted (SALTMARROW_ASSET_PACKS)",
                 requested);
    return 1;
  }
  g_scale = requested;
  ReadAcceptedSettings();
  InitializeLock();
  ReferenceLog("shadow: hi-res shadow surface on at %dx (packs %s, frame cache %lu MB)", requested, AssetPackList(),
               static_cast<uint32_t>(g_cacheBudget >> 20));
  return requested;
}

int64_t CounterNow() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

}  // namespace

int HiresScale() { return g_scale >= 0 ? g_scale : DecideScale(); }

void HiresScaleReset() {
  g_scale = -1;
  g_cacheBudget = 0;
  g_trace = 0;
  g_profile = 0;
}

__attribute__((noinline)) void ShadowLock() {
  g_realEnter(&g_lock);
  if (!g_profile || g_profileDepth++ != 0) return;
  g_profileStart = CounterNow();
  g_profileCaller = __builtin_return_address(0);
}

void ShadowUnlock() {
  if (!g_profile || g_profileDepth == 0 || --g_profileDepth != 0) {
    LeaveCriticalSection(&g_lock);
    return;
  }
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // Split so a long hold cannot overflow the product.
  int64_t elapsed = CounterNow() - g_profileStart;
  int64_t held = elapsed / frequency.QuadPart * 1000000 + elapsed % frequency.QuadPart * 1000000 / frequency.QuadPart;
  void* caller = g_profileCaller;
  LeaveCriticalSection(&g_lock);
  if (held >= kShadowSlowLockMicroseconds)
    ReferenceLog("shadow slow lock: thread=%lu caller=%p held_us=%llu", GetCurrentThreadId(), caller,
                 static_cast<unsigned long long>(held));
}
