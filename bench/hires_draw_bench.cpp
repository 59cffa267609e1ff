// The high-resolution layer's cost per draw, in the same run: a 32 x 32
// sprite-frame draw through the wrapper with the renderer on at 2x and its
// art cached, beside the same game draw with the renderer off (target: at
// most 4x); and a frame cache hit beside an FNV-1a hash of the same key.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/asset_pack_files.h"
#include "fixtures/rle_writer.h"
#include "gfx/image_vars.h"
#include "gfx/rle_blit.h"
#include "gfx/shadow_draw.h"
#include "hires/shadow_cache.h"
#include "hires/shadow_renderer.h"
#include "hires/shadow_switch.h"
#include "platform/shadow.h"
#include "runtime/asset_packs.h"

#include "bench_hires.h"
#include "bench_surface.h"

namespace {

constexpr uint32_t kSide = 32;

struct Scene {
  std::vector<uint8_t> stream = WriteRleStream(RandomRlePixels(3, kSide, kSide, 70));
  OriginalSpriteFrame frame{};
  OriginalSpriteEntry entry{};
  SpriteBundle bundle{};
  ShimSurface* surface = nullptr;
  ShadowIdentity identity{};
  bool ready = false;

  Scene() {
    if (!BenchHiresOn()) return;
    surface = BenchScreenSurface();
    frame.stream = stream.data();
    frame.width = frame.height = kSide;
    strcpy(reinterpret_cast<char*>(entry.path), "gfx/bench.spb");
    entry.frames = &frame;
    entry.frameCount = 1;
    bundle.entries = &entry;
    bundle.entryCount = 1;
    bundle.next = bundle.prev = &bundle;
    g_spriteBundleHead = &bundle;
    g_spriteBundleCount = 1;
    strcpy(identity.path, "gfx/bench.spb");
    identity.width = identity.height = kSide;
    // The art is in the cache already, as after the worker decoded it.
    ShadowLockGuard guard;
    char key[kShadowKeySize];
    ShadowIdentityKey(identity, key, sizeof key);
    ShadowCacheEntry* cached = CacheInsert(key, identity);
    auto* art = static_cast<uint32_t*>(malloc(size_t{kSide} * 2 * kSide * 2 * 4));
    for (uint32_t i = 0; i < kSide * 2 * kSide * 2; ++i) art[i] = i % 64 < 4 || i % 64 >= 60 ? 0 : 0xFF2040FFu;  // a sprite: opaque, clear edges
    CacheStorePixels(cached, art, kSide * 2, kSide * 2);
    ready = surface != nullptr;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BenchGameDrawOff(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.ready) return state.SkipWithError("no scene");
  RECT clip{0, 0, kDisplayWidth - 1, kDisplayHeight - 1};
  for (auto _ : state) {
    DrawSpriteFrameToDirectDrawSurface(scene.surface, &clip, &scene.frame, 40, 16);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BenchGameDrawOff);

void BenchWrapperOnWithCachedArt(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.ready) return state.SkipWithError("no scene");
  RECT clip{0, 0, kDisplayWidth - 1, kDisplayHeight - 1};
  for (auto _ : state) {
    ShadowDrawSpriteFrameToDirectDrawSurface(scene.surface, &clip, &scene.frame, 40, 16);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BenchWrapperOnWithCachedArt);

void BenchKeyHash(benchmark::State& state) {
  Scene& scene = TheScene();
  char key[kShadowKeySize];
  ShadowIdentityKey(scene.identity, key, sizeof key);
  for (auto _ : state) {
    uint32_t hash = 0x811C9DC5u;
    for (const char* c = key; *c != 0; ++c) hash = (hash ^ static_cast<uint8_t>(*c)) * 0x01000193u;
    benchmark::DoNotOptimize(hash);
  }
}
BENCHMARK(BenchKeyHash);

void BenchFrameForHit(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.ready) return state.SkipWithError("no scene");
  ShadowLockGuard guard;
  for (auto _ : state) benchmark::DoNotOptimize(FrameFor(scene.identity));
}
BENCHMARK(BenchFrameForHit);

}  // namespace
