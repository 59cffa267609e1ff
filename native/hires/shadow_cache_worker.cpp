// The cache worker: decodes the queued frames outside the renderer lock, so
// a draw never waits for a file.
#include <cstdlib>

#include "hires/shadow_art.h"
#include "hires/shadow_cache.h"
#include "hires/shadow_frame_art.h"
#include "hires/shadow_switch.h"
#include "os/event.h"
#include "os/thread.h"
#include "platform/presenter.h"
#include "runtime/log.h"
#include "runtime/replay/replay.h"

ShadowCacheEntry* g_loadHead = nullptr;
ShadowCacheEntry* g_loadTail = nullptr;
uint32_t g_pendingLoads = 0;
HANDLE g_loadEvent = nullptr;
HANDLE g_loadThread = nullptr;
uint8_t g_loadStop = 0;
int32_t g_loadStartState = kShadowWorkerNotStarted;

namespace {

int32_t StartState() { return __atomic_load_n(&g_loadStartState, __ATOMIC_ACQUIRE); }
void SetStartState(int32_t state) { __atomic_store_n(&g_loadStartState, state, __ATOMIC_RELEASE); }

ShadowCacheEntry* PopQueued() {
  ShadowCacheEntry* entry = g_loadHead;
  if (entry == nullptr) return nullptr;
  g_loadHead = entry->loadNext;
  if (g_loadHead == nullptr) g_loadTail = nullptr;
  entry->loadNext = nullptr;
  return entry;
}

void Queue(ShadowCacheEntry* entry) {
  if (g_loadTail != nullptr)
    g_loadTail->loadNext = entry;
  else
    g_loadHead = entry;
  g_loadTail = entry;
  ++g_pendingLoads;
}

// Takes the next queued entry and decodes it; false once the worker ends.
bool LoadNext() {
  ShadowCacheEntry* entry;
  ShadowIdentity identity;
  {
    ShadowLockGuard guard;
    if (g_loadStop) return false;
    entry = PopQueued();
    if (entry == nullptr) return true;
    identity = entry->identity;
  }
  uint32_t width = 0, height = 0;
  uint32_t* pixels = LoadFramePng(&identity, g_scale, &width, &height);
  {
    ShadowLockGuard guard;
    --g_pendingLoads;
    if (g_loadStop || entry->generation != g_cacheGeneration) {
      CacheRemove(entry);
      ShadowFreePixels(pixels);
      return false;
    }
    // Loaded at once by a synchronous preparation meanwhile: that copy stays.
    if (entry->pixels == nullptr)
      CacheStorePixels(entry, pixels, width, height);
    else
      ShadowFreePixels(pixels);
    entry->pending = 0;
    if (g_trace >= 1)
      ReferenceLog("shadow: %s -> %s", entry->key,
                   entry->pixels != nullptr ? "pack frame" : "no replacement (8-bit fallback)");
    CacheEvict(entry);
  }
  PresentMarkDirty();
  return true;
}

DWORD CacheWorker(void*) {
  for (;;) {
    WaitForSingleObject(g_loadEvent, INFINITE);
    // One wake-up may stand for several queued loads.
    for (;;) {
      {
        ShadowLockGuard guard;
        if (g_loadStop) return 0;
        if (g_loadHead == nullptr) break;
      }
      if (!LoadNext()) return 0;
    }
  }
}

void ShutdownAtExit() { HiresShutdown(); }

}  // namespace

void HiresStartLiveCache() {
  if (StartState() != kShadowWorkerNotStarted || g_scale < 2 || ReplayMode() != kReplayOff) return;
  ShadowLockGuard guard;
  if (g_loadThread != nullptr || g_loadStop) return;
  g_loadEvent = CreateEventA(nullptr, 0, 0, nullptr);
  if (g_loadEvent == nullptr) return;
  g_loadThread = CreateThread(nullptr, 0, CacheWorker, nullptr, 0, nullptr);
  if (g_loadThread == nullptr) {
    OsCloseHandle(g_loadEvent);
    g_loadEvent = nullptr;
    return;
  }
  SetStartState(kShadowWorkerRunning);
  static bool registered = atexit(ShutdownAtExit) == 0;
  (void)registered;
}

void HiresShutdown() {
  if (!g_lockReady) return;
  HANDLE thread, event;
  {
    ShadowLockGuard guard;
    thread = g_loadThread;
    event = g_loadEvent;
    g_loadStop = 1;
    SetStartState(kShadowWorkerShutDown);
    ++g_cacheGeneration;
    if (event != nullptr) SetEvent(event);
  }
  if (thread != nullptr) WaitForSingleObject(thread, INFINITE);
  {
    ShadowLockGuard guard;
    while (ShadowCacheEntry* entry = PopQueued()) {
      --g_pendingLoads;
      CacheRemove(entry);
    }
    g_loadThread = g_loadEvent = nullptr;
  }
  if (thread != nullptr) OsCloseHandle(thread);
  if (event != nullptr) OsCloseHandle(event);
}

void PrefetchIdentity(const ShadowIdentity& identity) {
  char key[kShadowKeySize];
  if (g_scale < 2 || !ShadowIdentityKey(identity, key, sizeof key)) return;
  if (ReplayMode() == kReplayOff) {
    if (StartState() == kShadowWorkerNotStarted) HiresStartLiveCache();
    ShadowLockGuard guard;
    if (CacheFind(key) != nullptr || g_loadStop || g_loadThread == nullptr || g_pendingLoads >= kShadowLoadQueueLimit)
      return;
    ShadowCacheEntry* entry = CacheInsert(key, identity);
    if (entry == nullptr) return;
    entry->generation = g_cacheGeneration;
    entry->pending = 1;
    Queue(entry);
    SetEvent(g_loadEvent);
    return;
  }
  {
    ShadowLockGuard guard;
    if (CacheFind(key) != nullptr) return;
  }
  uint32_t width = 0, height = 0;
  uint32_t* pixels = LoadFramePng(&identity, g_scale, &width, &height);
  ShadowLockGuard guard;
  ShadowCacheEntry* entry = CacheFind(key) == nullptr ? CacheInsert(key, identity) : nullptr;
  if (entry == nullptr) {
    ShadowFreePixels(pixels);
    return;
  }
  CacheStorePixels(entry, pixels, width, height);
  CacheEvict(entry);
}

void ShadowCacheResetForTests() {
  ShadowLockGuard guard;
  while (g_cacheHead != nullptr) CacheRemove(g_cacheHead);
  g_loadHead = g_loadTail = nullptr;
  g_pendingLoads = 0;
  g_loadStop = 0;
  g_cacheGeneration = 0;
  g_lookups = g_hits = g_misses = 0;
  SetStartState(kShadowWorkerNotStarted);
}
