#include "hires/shadow_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hires/shadow_art.h"
#include "hires/shadow_font_spacing.h"
#include "hires/shadow_frame_art.h"
#include "hires/shadow_switch.h"
#include "platform/view_transition.h"
#include "runtime/replay/replay.h"

ShadowCacheEntry* g_chain[kShadowCacheChains];
ShadowCacheEntry* g_cacheHead = nullptr;
ShadowCacheEntry* g_cacheTail = nullptr;
uint64_t g_cacheBytes = 0;
uint32_t g_cacheEntries = 0;
uint32_t g_cacheGeneration = 0;
uint32_t g_lookups = 0, g_hits = 0, g_misses = 0;

namespace {

constexpr uint32_t kFnvBasis = 0x811C9DC5u;
constexpr uint32_t kFnvPrime = 0x01000193u;

void Unlist(ShadowCacheEntry* entry) {
  if (entry->prev != nullptr) entry->prev->next = entry->next;
  if (entry->next != nullptr) entry->next->prev = entry->prev;
  if (g_cacheHead == entry) g_cacheHead = entry->next;
  if (g_cacheTail == entry) g_cacheTail = entry->prev;
  entry->next = entry->prev = nullptr;
}

void ListAtHead(ShadowCacheEntry* entry) {
  entry->prev = nullptr;
  entry->next = g_cacheHead;
  if (g_cacheHead != nullptr) g_cacheHead->prev = entry;
  g_cacheHead = entry;
  if (g_cacheTail == nullptr) g_cacheTail = entry;
}

}  // namespace

uint32_t ShadowKeyChain(const char* key) {
  uint32_t hash = kFnvBasis;
  for (const char* c = key; *c != 0; ++c) hash = (hash ^ static_cast<uint8_t>(*c)) * kFnvPrime;
  return hash & (kShadowCacheChains - 1);
}

ShadowCacheEntry* CacheFind(const char* key) {
  for (ShadowCacheEntry* entry = g_chain[ShadowKeyChain(key)]; entry != nullptr; entry = entry->chainNext)
    if (strcmp(entry->key, key) == 0) return entry;
  return nullptr;
}

ShadowCacheEntry* CacheInsert(const char* key, const ShadowIdentity& identity) {
  auto* entry = static_cast<ShadowCacheEntry*>(calloc(1, sizeof(ShadowCacheEntry)));
  if (entry == nullptr) return nullptr;
  snprintf(entry->key, sizeof entry->key, "%s", key);
  entry->identity = identity;
  entry->chargedBytes = sizeof(ShadowCacheEntry);
  uint32_t chain = ShadowKeyChain(entry->key);
  entry->chainNext = g_chain[chain];
  g_chain[chain] = entry;
  ListAtHead(entry);
  g_cacheBytes += entry->chargedBytes;
  ++g_cacheEntries;
  return entry;
}

void CacheRemove(ShadowCacheEntry* entry) {
  for (ShadowCacheEntry** link = &g_chain[ShadowKeyChain(entry->key)]; *link != nullptr; link = &(*link)->chainNext)
    if (*link == entry) {
      *link = entry->chainNext;
      break;
    }
  Unlist(entry);
  g_cacheBytes -= entry->chargedBytes;
  --g_cacheEntries;
  ShadowFreePixels(entry->pixels);
  free(entry);
}

void CacheStorePixels(ShadowCacheEntry* entry, uint32_t* pixels, uint32_t width, uint32_t height) {
  entry->pixels = pixels;
  entry->width = width;
  entry->height = height;
  if (pixels == nullptr) return;
  uint64_t bytes = uint64_t{width} * height * 4;
  entry->chargedBytes += bytes;
  g_cacheBytes += bytes;
}

void CacheEvict(const ShadowCacheEntry* keep) {
  while (g_cacheBytes > g_cacheBudget) {
    ShadowCacheEntry* victim = g_cacheTail;
    while (victim != nullptr && (victim == keep || victim->pending)) victim = victim->prev;
    if (victim == nullptr) return;
    CacheRemove(victim);
  }
}

ShadowCacheEntry* FrameFor(const ShadowIdentity& identity) {
  char key[kShadowKeySize];
  if (!ShadowIdentityKey(identity, key, sizeof key)) return nullptr;
  ++g_lookups;
  ShadowCacheEntry* entry = CacheFind(key);
  if (entry == nullptr) {
    ++g_misses;
    return nullptr;
  }
  ++g_hits;
  Unlist(entry);
  ListAtHead(entry);
  return entry;
}

int PrepareIdentityNow(const ShadowIdentity& identity) {
  char key[kShadowKeySize];
  if (!ShadowIdentityKey(identity, key, sizeof key)) return 0;
  {
    ShadowLockGuard guard;
    if (ShadowCacheEntry* entry = CacheFind(key)) {
      if (entry->pixels != nullptr) return 1;
      if (!entry->pending) return 0;
    }
  }
  uint32_t width = 0, height = 0;
  uint32_t* pixels = LoadFramePng(&identity, g_scale, &width, &height);
  ViewTransitionResource();
  int result = 0;
  {
    ShadowLockGuard guard;
    ShadowCacheEntry* entry = CacheFind(key);
    if (entry == nullptr) entry = CacheInsert(key, identity);
    if (entry != nullptr && entry->pixels != nullptr) {
      result = 1;
    } else if (entry != nullptr && (pixels != nullptr || entry->pending)) {
      CacheStorePixels(entry, pixels, width, height);
      result = pixels != nullptr;
      pixels = nullptr;
    }
    if (entry != nullptr) CacheEvict(entry);
  }
  ShadowFreePixels(pixels);
  return result;
}

int ShadowPrepareFrameNow(const OriginalSpriteFrame* frame) {
  if (g_scale < 2 || frame == nullptr) return 0;
  ShadowIdentity identity;
  int identified;
  {
    ShadowLockGuard guard;
    identified = Identify(frame, &identity);
  }
  return identified ? PrepareIdentityNow(identity) : 0;
}

int ShadowPreparePlateNow(void* surface) {
  if (g_scale < 2 || surface == nullptr) return 0;
  ShadowIdentity identity;
  int identified;
  {
    ShadowLockGuard guard;
    identified = IdentifyWholeAtlas(surface, &identity);
  }
  return identified ? PrepareIdentityNow(identity) : 0;
}

void ShadowWarmFont(const OriginalSpriteFrame* frames, uint32_t count) {
  if (count == 0 || frames == nullptr || g_scale < 2 || ReplayMode() != kReplayOff) return;
  ShadowIdentity identity;
  const ShadowFontSpacing* node = nullptr;
  {
    ShadowLockGuard guard;
    if (!IdentifyRaw(frames, &identity) || identity.frame != 0) return;
    for (node = g_gameplayFontSpacing; node != nullptr && node->frames != frames; node = node->next) {
    }
  }
  bool gameplay = node != nullptr && strlen(identity.path) + 10 <= kShadowPathSize;
  for (uint32_t i = 0; i < count && i < kShadowWarmGlyphs; ++i) {
    ShadowIdentity glyph = identity;
    glyph.frame = i;
    glyph.width = frames[i].width;
    glyph.height = frames[i].height;
    PrepareIdentityNow(glyph);
    if (!gameplay) continue;
    strcat(glyph.path, "/gameplay");
    if (node->gameplayFrames != nullptr) glyph.width = node->gameplayFrames[i].width;
    PrepareIdentityNow(glyph);
  }
}
