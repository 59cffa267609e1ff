// The line of fire of 200 land units toward their combat targets (about
// 6,000 world units off, over an open 640 x 640 town surface, so every line
// is walked to its end) against a plain line walk written here that reads
// every surface pixel between the same two points. Target:
// "line_of_fire_over_walk" at most 0.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench_buffer.h"
#include "entity/entity.h"
#include "runtime/arena.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "town/unit_scan.h"

namespace {

constexpr uint32_t kSurfaceSide = 640;
constexpr int32_t kCellShift = 7;
constexpr int kUnits = 200;
constexpr int32_t kReach = 6000;

struct Scene {
  BenchBuffer<uint8_t> ground = PageBuffer<uint8_t>(kSurfaceSide * kSurfaceSide);
  std::vector<OriginalUnit*> shooters;
  Scene() {
    g_entityBlockAllocator = OriginalMalloc;
    ReleaseAllOriginalEntities();
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    g_townDrawOriginX = g_townDrawOriginY = 0;
    g_townSurfaceLockDesc = DDSURFACEDESC2{};
    g_townSurfaceLockDesc.lpSurface = ground.get();
    g_townSurfaceLockDesc.dwWidth = g_townSurfaceLockDesc.dwHeight = kSurfaceSide;
    g_townSurfaceLockDesc.lPitch = static_cast<int32_t>(kSurfaceSide);
    for (int i = 0; i < kUnits; ++i) {
      int32_t x = 10000 + (i % 20) * 2000;
      int32_t y = 10000 + (i / 20) * 3000;
      OriginalUnit* shooter = CreateOriginalUnit(1, x, y, 27, 1, 1, nullptr);
      // Targets all round: east, south-east, south and so on.
      int32_t dx = (i % 3 - 1) * kReach * 7 / 10, dy = ((i / 3) % 3 - 1) * kReach * 7 / 10;
      if (dx == 0 && dy == 0) dx = kReach;
      shooter->combatTarget = CreateOriginalUnit(13, x + dx, y + dy, 25, 1, 5, nullptr);
      shooters.push_back(shooter);
    }
  }
  ~Scene() {
    ReleaseAllOriginalEntities();
    g_townSurfaceLockDesc = DDSURFACEDESC2{};
  }
};

// Every surface pixel from one cell to the other, one step along the longer
// axis at a time.
uint32_t WalkLine(const uint8_t* ground, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  int32_t cx0 = x0 >> kCellShift, cy0 = y0 >> kCellShift, cx1 = x1 >> kCellShift, cy1 = y1 >> kCellShift;
  int32_t dx = std::abs(cx1 - cx0), dy = std::abs(cy1 - cy0);
  int32_t sx = cx0 < cx1 ? 1 : -1, sy = cy0 < cy1 ? 1 : -1;
  int32_t error = dx - dy;
  uint32_t walls = 0;
  for (;;) {
    walls += ground[cy0 * static_cast<int32_t>(kSurfaceSide) + cx0] != 0;
    if (cx0 == cx1 && cy0 == cy1) break;
    int32_t twice = 2 * error;
    if (twice > -dy) error -= dy, cx0 += sx;
    if (twice < dx) error += dx, cy0 += sy;
  }
  return walls;
}

void BM_LineOfFireOf200UnitsAgainstAPixelWalk(benchmark::State& state) {
  Scene scene;
  using Clock = std::chrono::steady_clock;
  Clock::duration fire{}, walk{};
  for (auto _ : state) {
    uint32_t sum = 0;
    auto started = Clock::now();
    for (OriginalUnit* u : scene.shooters) sum += static_cast<uint32_t>(OriginalFunction0049b8d0(u, 9600));
    benchmark::DoNotOptimize(sum);
    auto between = Clock::now();
    for (OriginalUnit* u : scene.shooters) {
      const auto* t = static_cast<const OriginalEntity*>(u->combatTarget);
      sum += WalkLine(scene.ground.get(), EntityX(&u->header), EntityY(&u->header), EntityX(t), EntityY(t));
    }
    benchmark::DoNotOptimize(sum);
    auto ended = Clock::now();
    fire += between - started;
    walk += ended - between;
  }
  state.counters["line_of_fire_over_walk"] =
      walk.count() > 0 ? static_cast<double>(fire.count()) / static_cast<double>(walk.count()) : 0.0;
  state.counters["target"] = 0.5;
}
BENCHMARK(BM_LineOfFireOf200UnitsAgainstAPixelWalk);

}  // namespace
