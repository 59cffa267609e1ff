// A battle frame of terrain: 28 strips of 11 nodes of hills, flat ground
// and both splits, rendered into the software frame buffer, timed beside a
// memcpy of the whole 768 x 581 buffer in the same run. Target:
// "budget_fraction" (the frame's share of 16.7 ms) at most 0.15.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "bench_buffer.h"

#include "screens/battle/image_vars.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_strip.h"

namespace {

constexpr int kStrips = 28, kNodesPerStrip = 11;
constexpr size_t kFrameBytes = size_t{kTerrainFrameWidth} * 581;
constexpr double kBudgetNs = 1e9 / 60;

struct Frame {
  BenchBuffer<uint8_t> frame = PageBuffer(kFrameBytes);
  BenchBuffer<uint8_t> copy = PageBuffer(kFrameBytes, 3);
  BenchBuffer<uint8_t> work = PageBuffer(size_t{kTerrainWorkWidth} * kTerrainWorkHeight);
  BenchBuffer<OriginalTerrainNode> mesh = PageBuffer<OriginalTerrainNode>(kStrips * kNodesPerStrip);
  Frame() {
    for (int row = 0; row < kTerrainWorkHeight; ++row)
      for (int t = 0; t < kTerrainWorkWidth; ++t)
        work[row * kTerrainWorkWidth + t] = static_cast<uint8_t>(16 + t % 32 * 3 + row % 7);
    // Rolling hills up to 40 rows high, every fourth node flat, the others
    // split one way or the other.
    auto level = [](int i, int j) { return -256 * ((i * 13 + j * 29 + i * j * 7) % 41); };
    for (int r = 0; r < kStrips; ++r)
      for (int i = 0; i < kNodesPerStrip; ++i) {
        OriginalTerrainNode& n = mesh[r * kNodesPerStrip + i];
        n = OriginalTerrainNode{};
        n.right = i + 1 < kNodesPerStrip ? &n + 1 : nullptr;
        bool flat = (i + r) % 4 == 0;
        n.heightNW = flat ? 0 : level(i, r), n.heightNE = flat ? 0 : level(i + 1, r);
        n.heightSW = flat ? 0 : level(i, r + 1), n.heightSE = flat ? 0 : level(i + 1, r + 1);
        n.flags = flat ? 0 : (i + r) % 4 == 2 ? kTerrainSplitNWSE : kTerrainSplitNESW;
      }
  }
  void Render() {
    g_softwareFrameBuffer = frame.get();
    g_terrainStripX = -17;
    g_terrainStripYFixed8 = (-(0x1a0) - 1024) * 8;
    for (int k = 0; k < kStrips; ++k) {
      g_terrainStripNode = &mesh[k * kNodesPerStrip];
      g_terrainStripWork = work.get() + 32 * k;
      RenderOriginalTerrainStrip();
      g_terrainStripYFixed8 += 8192;
    }
  }
};

void BM_TerrainFrameAgainstFrameCopy(benchmark::State& state) {
  Frame f;
  using Clock = std::chrono::steady_clock;
  Clock::duration frames{}, copies{};
  for (auto _ : state) {
    auto started = Clock::now();
    f.Render();
    benchmark::ClobberMemory();
    auto between = Clock::now();
    memcpy(f.frame.get(), f.copy.get(), kFrameBytes);
    benchmark::ClobberMemory();
    auto ended = Clock::now();
    frames += between - started;
    copies += ended - between;
  }
  double frameNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(frames).count());
  double copyNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(copies).count());
  double n = static_cast<double>(state.iterations());
  state.counters["budget_fraction"] = n > 0 ? frameNs / n / kBudgetNs : 0.0;
  state.counters["over_memcpy"] = copyNs > 0 ? frameNs / copyNs : 0.0;
  state.counters["target"] = 0.15;
  g_softwareFrameBuffer = nullptr;
  g_terrainStripWork = nullptr;
  g_terrainStripNode = nullptr;
}
BENCHMARK(BM_TerrainFrameAgainstFrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
