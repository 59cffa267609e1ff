#include "hires/shadow_cache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "hires_fixture.h"
#include "runtime/replay/replay.h"
#include "sprite_bundle_stand_in.h"

namespace {

using Cache = Hires;

constexpr char kBundle[] = "gfx/art.spb";

ShadowIdentity Frame(uint32_t entry, const char* path = kBundle) {
  ShadowIdentity identity{};
  strcpy(identity.path, path);
  identity.entry = entry;
  identity.width = 4;
  identity.height = 2;
  return identity;
}

// 8 x 4 art (2x) for the entries given.
std::vector<AssetPackFile> ArtFor(std::initializer_list<uint32_t> entries) {
  std::vector<AssetPackFile> files;
  for (uint32_t entry : entries)
    files.push_back({AssetPackArtName(kBundle, 2, entry, 0), SolidArtPng(8, 4, 0xFF000000u | entry)});
  return files;
}

std::string KeyOf(const ShadowIdentity& identity) {
  char key[kShadowKeySize];
  return ShadowIdentityKey(identity, key, sizeof key) ? key : "";
}

ShadowCacheEntry* Cached(const ShadowIdentity& identity) { return CacheFind(KeyOf(identity).c_str()); }

// Waits (under the lock) until the worker has no load left.
bool Drained() {
  for (int i = 0; i < 1000; ++i) {
    {
      ShadowLockGuard guard;
      if (g_pendingLoads == 0) return true;
    }
    SDL_Delay(5);
  }
  return false;
}

TEST_F(Cache, KeysFindTheirEntryAndHitsBecomeTheMostRecent) {
  TurnOn(2);
  ShadowCacheEntry* a = CacheInsert(KeyOf(Frame(1)).c_str(), Frame(1));
  ShadowCacheEntry* b = CacheInsert(KeyOf(Frame(2)).c_str(), Frame(2));
  ShadowCacheEntry* c = CacheInsert(KeyOf(Frame(3)).c_str(), Frame(3));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(g_cacheHead, c);
  EXPECT_EQ(g_cacheTail, a);
  EXPECT_EQ(g_cacheEntries, 3u);
  EXPECT_EQ(g_cacheBytes, 3 * sizeof(ShadowCacheEntry));
  EXPECT_EQ(FrameFor(Frame(1, "GFX\\Art.spb")), a);
  EXPECT_EQ(g_cacheHead, a);
  EXPECT_EQ(g_cacheTail, b);
  EXPECT_EQ(FrameFor(Frame(9)), nullptr);
  EXPECT_EQ(g_lookups, 2u);
  EXPECT_EQ(g_hits, 1u);
  EXPECT_EQ(g_misses, 1u);
  EXPECT_EQ(ShadowKeyChain(""), 0xDC5u);
  CacheRemove(b);
  EXPECT_EQ(g_cacheTail, c);
  EXPECT_EQ(Cached(Frame(2)), nullptr);
  EXPECT_EQ(g_cacheEntries, 2u);
}

TEST_F(Cache, ABudgetBelowOneFrameKeepsTheNewestAndThePending) {
  TurnOn(2, ArtFor({1, 2, 3}));
  ShadowCacheEntry* pending = CacheInsert(KeyOf(Frame(7)).c_str(), Frame(7));
  pending->pending = 1;
  g_cacheBudget = 64;
  for (uint32_t entry : {1u, 2u, 3u}) {
    EXPECT_EQ(PrepareIdentityNow(Frame(entry)), 1);
    ShadowCacheEntry* stored = Cached(Frame(entry));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->width, 8u);
    EXPECT_EQ(stored->pixels[0], 0xFF000000u | entry);
    EXPECT_EQ(stored->chargedBytes, sizeof(ShadowCacheEntry) + 8 * 4 * 4);
    EXPECT_EQ(g_cacheEntries, 2u);  // the newest and the pending one
    EXPECT_EQ(Cached(Frame(7)), pending);
  }
  // No art: a missing entry, answered at once the next time.
  EXPECT_EQ(PrepareIdentityNow(Frame(5)), 0);
  ASSERT_NE(Cached(Frame(5)), nullptr);
  EXPECT_EQ(Cached(Frame(5))->pixels, nullptr);
  EXPECT_EQ(PrepareIdentityNow(Frame(5)), 0);
}

TEST_F(Cache, TheWorkerDecodesQueuedFramesAndTheQueueStopsAt256) {
  TurnOn(2, ArtFor({1, 2}));
  g_trace = 1;
  ShadowLock();  // the worker waits while the queue fills
  for (uint32_t entry = 0; entry <= kShadowLoadQueueLimit; ++entry) PrefetchIdentity(Frame(entry));
  EXPECT_EQ(__atomic_load_n(&g_loadStartState, __ATOMIC_ACQUIRE), kShadowWorkerRunning);
  EXPECT_EQ(g_pendingLoads, kShadowLoadQueueLimit);
  EXPECT_EQ(g_cacheEntries, kShadowLoadQueueLimit);
  EXPECT_EQ(Cached(Frame(kShadowLoadQueueLimit)), nullptr);
  // Preparing a queued frame now loads it at once; the worker's copy goes.
  EXPECT_EQ(PrepareIdentityNow(Frame(1)), 1);
  ShadowCacheEntry* prepared = Cached(Frame(1));
  uint32_t* preparedPixels = prepared->pixels;
  EXPECT_EQ(prepared->pending, 1u);
  ShadowUnlock();
  ASSERT_TRUE(Drained());
  ShadowLockGuard guard;
  EXPECT_EQ(prepared->pending, 0u);
  EXPECT_EQ(prepared->pixels, preparedPixels);
  ASSERT_NE(Cached(Frame(2)), nullptr);
  EXPECT_NE(Cached(Frame(2))->pixels, nullptr);
  EXPECT_EQ(Cached(Frame(3))->pixels, nullptr);
  EXPECT_EQ(CountLines("shadow: gfx/art.spb|2|0 -> pack frame"), 1);
  EXPECT_EQ(CountLines("shadow: gfx/art.spb|3|0 -> no replacement (8-bit fallback)"), 1);
  PrefetchIdentity(Frame(2));  // cached already: nothing queued
  EXPECT_EQ(g_pendingLoads, 0u);
}

TEST_F(Cache, ShutdownEndsTheWorkerAndDropsWhatIsStillQueued) {
  TurnOn(2, ArtFor({1}));
  HiresStartLiveCache();
  ShadowLock();
  for (uint32_t entry = 0; entry < 5; ++entry) PrefetchIdentity(Frame(entry));
  EXPECT_EQ(g_pendingLoads, 5u);
  ShadowUnlock();
  HiresShutdown();
  EXPECT_EQ(__atomic_load_n(&g_loadStartState, __ATOMIC_ACQUIRE), kShadowWorkerShutDown);
  EXPECT_EQ(g_loadThread, nullptr);
  EXPECT_EQ(g_pendingLoads, 0u);
  EXPECT_EQ(g_loadHead, nullptr);
  for (ShadowCacheEntry* entry = g_cacheHead; entry != nullptr; entry = entry->next) EXPECT_EQ(entry->pending, 0u);
  // A shut-down cache never starts again.
  PrefetchIdentity(Frame(1));
  EXPECT_EQ(g_loadThread, nullptr);
  EXPECT_EQ(g_pendingLoads, 0u);
}

TEST_F(Cache, UnderRecordOrReplayArtLoadsAtOnceWithoutAWorker) {
  TurnOn(2, ArtFor({0, 1}));
  StandInBundles bundles;
  OriginalSpriteEntry* font = bundles.Add(0, kBundle, 3, 4, 2);
  for (int mode : {kReplayRecord, kReplayReplay}) {
    ReplaySetModeForTest(mode);
    HiresStartLiveCache();
    PrefetchIdentity(Frame(1));
    PrefetchIdentity(Frame(2));
    ShadowWarmFont(static_cast<OriginalSpriteFrame*>(font->frames), 3);
    ReplaySetModeForTest(kReplayOff);
    EXPECT_EQ(g_loadThread, nullptr);
    EXPECT_EQ(g_pendingLoads, 0u);
    ASSERT_NE(Cached(Frame(1)), nullptr);
    EXPECT_NE(Cached(Frame(1))->pixels, nullptr);
    EXPECT_EQ(Cached(Frame(2))->pixels, nullptr);
    EXPECT_EQ(g_cacheEntries, 2u);  // the font was not warmed
    ShadowCacheResetForTests();
  }
  // Off record and replay the font's glyphs are prepared.
  ShadowWarmFont(static_cast<OriginalSpriteFrame*>(font->frames), 3);
  EXPECT_EQ(g_cacheEntries, 3u);
  EXPECT_NE(Cached(Frame(0))->pixels, nullptr);
}

}  // namespace
