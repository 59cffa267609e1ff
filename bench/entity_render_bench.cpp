// The entity render's two budgets, each beside its baseline in the same
// run. A full interactive queue of 2,048 battle entities (ships with
// footprints, units, effects and buildings, crowded so that the close-pair
// rules run) inserted in painter's order and then sorted: the target is a
// quarter of a 20 fps frame (12.5 ms); the baseline is OriginalQSort of the
// same 2,048 entries by y alone. The battle viewport's copy of 608 x 576
// bytes from the frame buffer into the back buffer: at most 1.5x a memcpy
// of the same bytes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_buffer.h"
#include "bench_surface.h"
#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/painter_order.h"
#include "gfx/display_context.h"
#include "gfx/presentation_flags.h"
#include "runtime/qsort.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "terrain/battle_render.h"
#include "terrain/image_vars.h"

namespace {

constexpr uint32_t kCrowd = kDrawQueueCapacity;
const uint32_t kClasses[] = {1, 4, 4, 2, 2, 6, 4, 1};

// A battle field of 2,048 entities within a few thousand units of each
// other, placed by a fixed sequence.
std::vector<OriginalEntity*> Crowd() {
  ReleaseAllOriginalEntities();
  std::vector<OriginalEntity*> all;
  uint32_t state = 2026;
  auto next = [&state](uint32_t span) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int32_t>((state >> 8) % span);
  };
  for (uint32_t i = 0; i < kCrowd; ++i) {
    OriginalEntity* e = AllocateOriginalEntityByClass(kClasses[i % 8]);
    int32_t x = next(60000), y = next(40000);
    e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y);
    if (e->entityClass == 1) {
      auto* s = reinterpret_cast<OriginalShip*>(e);
      for (int k = 0; k < 5; ++k) s->motionGeometry[k] = {x - 800 + 400 * k, y - 200 + 100 * (k % 3), 0};
    } else if (e->entityClass == 6) {
      auto* b = reinterpret_cast<OriginalBuilding*>(e);
      b->extentLeftX = x - 600, b->extentLeftY = y, b->extentRightX = x + 600, b->extentRightY = y + 200;
      b->extentMinY = b->boxTop = y - 400;
      b->extentMaxY = b->boxBottom = y + 400;
      b->kind = static_cast<uint32_t>(next(200));
    }
    all.push_back(e);
  }
  return all;
}

void BM_InsertAndSort2048(benchmark::State& state) {
  std::vector<OriginalEntity*> crowd = Crowd();
  BenchBuffer<OriginalEntityDrawQueue> queue = PageBuffer<OriginalEntityDrawQueue>(1);
  for (auto _ : state) {
    queue[0].count = 0;
    for (OriginalEntity* e : crowd) InsertOriginalEntityByOverlap(queue.get(), e, 0, 0);
    SortQueuedEntitiesForDraw(queue.get());
    benchmark::DoNotOptimize(queue[0].entries[0].entity);
  }
  ReleaseAllOriginalEntities();
}
BENCHMARK(BM_InsertAndSort2048)->Unit(benchmark::kMillisecond);

int32_t CompareY(const void* a, const void* b) {
  auto ya = static_cast<const OriginalEntityDrawEntry*>(a)->entity->y;
  auto yb = static_cast<const OriginalEntityDrawEntry*>(b)->entity->y;
  return ya < yb ? -1 : 1;
}

void BM_BaselineSortByY2048(benchmark::State& state) {
  std::vector<OriginalEntity*> crowd = Crowd();
  BenchBuffer<OriginalEntityDrawQueue> queue = PageBuffer<OriginalEntityDrawQueue>(1);
  for (auto _ : state) {
    queue[0].count = kCrowd;
    for (uint32_t i = 0; i < kCrowd; ++i) queue[0].entries[i] = {crowd[i], 0, 0};
    OriginalQSort(queue[0].entries, kCrowd, sizeof queue[0].entries[0], CompareY);
    benchmark::DoNotOptimize(queue[0].entries[0].entity);
  }
  ReleaseAllOriginalEntities();
}
BENCHMARK(BM_BaselineSortByY2048)->Unit(benchmark::kMillisecond);


constexpr size_t kViewportBytes = size_t{kBattleViewportWidth} * kBattleViewportHeight;

// Empty queues and no terrain: what remains is the copy.
void BM_BattleViewportCopy(benchmark::State& state) {
  static ShimSurface* back = BenchScreenSurface();
  BenchBuffer<uint8_t> frame = PageBuffer<uint8_t>(kSoftwareFrameBufferWidth * kSoftwareFrameBufferHeight, 7);
  g_backBufferSurface = back;
  g_softwareFrameBuffer = frame.get();
  g_activeViewId = kViewBattle;
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  RECT viewport = {0, 0, 607, 575};
  for (auto _ : state) {
    RenderBattleViewport(&viewport);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kViewportBytes));
  g_softwareFrameBuffer = nullptr;
  g_backBufferSurface = nullptr;
}
BENCHMARK(BM_BattleViewportCopy);

void BM_BaselineMemcpyViewport(benchmark::State& state) {
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(kViewportBytes, 7);
  BenchBuffer<uint8_t> to = PageBuffer<uint8_t>(kViewportBytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), kViewportBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kViewportBytes));
}
BENCHMARK(BM_BaselineMemcpyViewport);

}  // namespace
