// The frame cache: decoded replacement frames by identity key, in 4,096
// hash chains and one least-recently-used list within a byte budget, and
// the worker that decodes the frames the draws only ask for. An entry is
// pending (queued or decoding; never evicted), loaded (pixels) or missing
// (no art: the draw stays 8-bit and the packs are not searched again).
// Everything here is guarded by the renderer lock; files are decoded
// outside it.
#pragma once

#include <cstdint>

#include "hires/shadow_identity.h"
#include "os/handle.h"

constexpr uint32_t kShadowCacheChains = 4096;
constexpr uint32_t kShadowLoadQueueLimit = 256;
constexpr uint32_t kShadowWarmGlyphs = 94;

struct ShadowCacheEntry {
  ShadowCacheEntry* next;  // toward the least recently used
  ShadowCacheEntry* prev;
  char key[kShadowKeySize];
  uint32_t* pixels;
  uint32_t width, height;
  uint64_t chargedBytes;  // the record, plus width x height x 4 once pixels are stored
  ShadowCacheEntry* chainNext;
  ShadowCacheEntry* loadNext;
  ShadowIdentity identity;
  uint32_t generation;
  uint32_t pending;
};

// The worker's start state.
constexpr int32_t kShadowWorkerNotStarted = 0;
constexpr int32_t kShadowWorkerRunning = 1;
constexpr int32_t kShadowWorkerShutDown = 2;

extern ShadowCacheEntry* g_chain[kShadowCacheChains];
extern ShadowCacheEntry* g_cacheHead;
extern ShadowCacheEntry* g_cacheTail;
extern uint64_t g_cacheBytes;
extern uint32_t g_cacheEntries;
extern uint32_t g_cacheGeneration;
extern uint32_t g_lookups, g_hits, g_misses;
extern ShadowCacheEntry* g_loadHead;
extern ShadowCacheEntry* g_loadTail;
extern uint32_t g_pendingLoads;
extern HANDLE g_loadEvent;
extern HANDLE g_loadThread;
extern uint8_t g_loadStop;
extern int32_t g_loadStartState;

// The chain of a key: 32-bit FNV-1a of its bytes, masked with 0xFFF.
uint32_t ShadowKeyChain(const char* key);
// The entry of a key, without counting or moving it; null when absent.
ShadowCacheEntry* CacheFind(const char* key);
// A new entry at the head of its chain and of the list, or null when the
// heap is exhausted.
ShadowCacheEntry* CacheInsert(const char* key, const ShadowIdentity& identity);
void CacheRemove(ShadowCacheEntry* entry);
// Stores pixels in an entry without any and charges them.
void CacheStorePixels(ShadowCacheEntry* entry, uint32_t* pixels, uint32_t width, uint32_t height);
// Removes least recently used entries, never keep nor a pending one, while
// the cache is over its budget.
void CacheEvict(const ShadowCacheEntry* keep);

// The entry of an identity, whatever its state; a hit becomes the most
// recently used.
ShadowCacheEntry* FrameFor(const ShadowIdentity& identity);
int PrepareIdentityNow(const ShadowIdentity& identity);
int ShadowPrepareFrameNow(const OriginalSpriteFrame* frame);
int ShadowPreparePlateNow(void* surface);
void ShadowWarmFont(const OriginalSpriteFrame* frames, uint32_t count);
// Asks for an identity's art ahead of use: queued for the worker, or under
// record and replay loaded at once. Called without the renderer lock.
void PrefetchIdentity(const ShadowIdentity& identity);

// The start-up and exit calls behind the platform's ShadowStartLiveCache
// and ShadowShutdown.
void HiresStartLiveCache();
void HiresShutdown();
// Frees every entry and forgets a shut-down worker, so a test can start
// again (the worker must be shut down).
void ShadowCacheResetForTests();
