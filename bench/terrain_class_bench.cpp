// Terrain class queries at random world points of the battle window, on a
// source of demo-like land and sea, against as many plain byte reads of
// the source at the same pixels. Target: "query_over_read" at most 4.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_buffer.h"

#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"

namespace {

constexpr int kPoints = 4096;
constexpr int32_t kSide = kBattleSourcePixels;
constexpr int32_t kLeft = 40960000, kTop = 24576000;

struct Window {
  BenchBuffer<uint8_t> pixels = PageBuffer(static_cast<size_t>(kSide) * kSide);
  BenchBuffer<int32_t> xy = PageBuffer<int32_t>(2 * kPoints);
  BenchBuffer<uint32_t> offsets = PageBuffer<uint32_t>(kPoints);
  Window() {
    // An island in the middle: land levels inside a circle, sea outside.
    for (int32_t y = 0; y < kSide; ++y)
      for (int32_t x = 0; x < kSide; ++x) {
        int32_t dx = x - kSide / 2, dy = y - kSide / 2;
        pixels[y * kSide + x] = dx * dx + dy * dy < 200 * 200 ? static_cast<uint8_t>(88 + (x + y) % 4) : 0;
      }
    g_activeViewId = kViewBattle;
    g_terrainSourceLeft = kLeft;
    g_terrainSourceTop = kTop;
    g_terrainSourceRight = kLeft + kBattleWindowUnits;
    g_terrainSourceBottom = kTop + kBattleWindowUnits;
    g_terrainSourceDesc = {};
    g_terrainSourceDesc.dwWidth = g_terrainSourceDesc.dwHeight = kSide;
    g_terrainSourceDesc.lPitch = kSide;
    g_terrainSourceDesc.lpSurface = pixels.get();
    uint64_t r = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < kPoints; ++i) {
      r = r * 6364136223846793005ull + 1442695040888963407ull;
      int32_t ox = static_cast<int32_t>((r >> 33) % kBattleWindowUnits);
      int32_t oy = static_cast<int32_t>((r >> 7) % kBattleWindowUnits);
      xy[2 * i] = kLeft + ox;
      xy[2 * i + 1] = kTop + oy;
      offsets[i] = static_cast<uint32_t>((oy >> 8) * kSide + (ox >> 8));
    }
  }
};

void BM_ClassQueriesAgainstPlainReads(benchmark::State& state) {
  Window w;
  using Clock = std::chrono::steady_clock;
  Clock::duration queries{}, reads{};
  for (auto _ : state) {
    uint32_t sum = 0;
    auto started = Clock::now();
    for (int i = 0; i < kPoints; ++i) sum += ReadOriginalTerrainClassAtWorld(w.xy[2 * i], w.xy[2 * i + 1], 0);
    benchmark::DoNotOptimize(sum);
    auto between = Clock::now();
    for (int i = 0; i < kPoints; ++i) sum += w.pixels[w.offsets[i]];
    benchmark::DoNotOptimize(sum);
    auto ended = Clock::now();
    queries += between - started;
    reads += ended - between;
  }
  state.counters["query_over_read"] =
      reads.count() > 0 ? static_cast<double>(queries.count()) / static_cast<double>(reads.count()) : 0.0;
  state.counters["target"] = 4;
  g_terrainSourceDesc = {};
  g_activeViewId = 0;
}
BENCHMARK(BM_ClassQueriesAgainstPlainReads);

}  // namespace
