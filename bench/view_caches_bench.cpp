// The battle caches under ordinary camera motion: a move of one node (the
// ring turned, one column of nodes rebuilt, the retained work pixels moved
// and the exposed blocks rasterised) timed beside a forced rebuild of the
// whole window in the same run, on a source of water and hills. Target:
// "partial_over_full" at most 0.3.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_buffer.h"
#include "entity/image_vars.h"
#include "gfx/display_context.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"
#include "terrain/view_caches.h"

namespace {

constexpr int32_t kCamera = 2000000;
constexpr size_t kSourceBytes = size_t{kBattleSourcePixels} * kBattleSourcePixels;

struct Battle {
  BenchBuffer<uint8_t> texture = PageBuffer(size_t{384} * 5632);
  BenchBuffer<uint8_t> fade = PageBuffer(65536);
  BenchBuffer<uint8_t> source = PageBuffer(kSourceBytes);
  Battle() {
    InitializeOriginalSurfaceLock();
    for (size_t i = 0; i < size_t{384} * 5632; ++i) texture[i] = static_cast<uint8_t>(i * 7 + i / 384);
    for (int i = 0; i < 65536; ++i) fade[i] = static_cast<uint8_t>((i >> 8) + (i & 255) / 16);
    g_terrainTexturePixels = texture.get();
    g_terrainTextureWidth = 384;
    g_terrainTextureHeight = 5632;
    g_terrainShadeTable = fade.get();
    // No source surface: a rebuild leaves the cleared window, water; the
    // hills go back in after each forced rebuild, outside the timing.
    g_terrainSourceDesc = {};
    g_terrainSourceDesc.dwWidth = g_terrainSourceDesc.dwHeight = kBattleSourcePixels;
    g_terrainSourceDesc.lPitch = kBattleSourcePixels;
    g_terrainSourceDesc.lpSurface = source.get();
    g_activeViewId = kViewBattle;
    InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
    OriginalSrand(9);
  }
  ~Battle() {
    ReleaseBattleTerrainCache();
    g_terrainSourceDesc = {};
    g_terrainTexturePixels = nullptr;
    g_terrainShadeTable = nullptr;
    g_activeViewId = 0;
  }
  void Hills() {
    for (int y = 0; y < kBattleSourcePixels; ++y)
      for (int x = 0; x < kBattleSourcePixels; ++x)
        if ((x / 24 + y / 40) % 3 != 0) source[y * kBattleSourcePixels + x] = static_cast<uint8_t>(96 + (x / 8 + y / 8) % 2);
  }
  void Forced() {
    g_cameraOriginX = g_cameraOriginY = kCamera;
    UpdateWorldViewCaches(1);
    Hills();
  }
};

void BM_OneNodeMoveAgainstForcedRebuild(benchmark::State& state) {
  Battle b;
  b.Forced();
  b.Forced();
  using Clock = std::chrono::steady_clock;
  Clock::duration partial{}, full{};
  int32_t step = kTerrainNodeUnits;
  for (auto _ : state) {
    auto started = Clock::now();
    g_cameraOriginX += step;
    UpdateWorldViewCaches(0);
    benchmark::ClobberMemory();
    auto between = Clock::now();
    UpdateWorldViewCaches(1);
    benchmark::ClobberMemory();
    auto ended = Clock::now();
    b.Hills();
    step = -step;
    partial += between - started;
    full += ended - between;
  }
  double partialNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(partial).count());
  double fullNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(full).count());
  state.counters["partial_over_full"] = fullNs > 0 ? partialNs / fullNs : 0.0;
  state.counters["target"] = 0.3;
}
BENCHMARK(BM_OneNodeMoveAgainstForcedRebuild);

}  // namespace
