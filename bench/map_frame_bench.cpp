// One Caribbean map frame as a fraction of a 60 Hz frame's 16.7 ms: an
// update step with the world running (every entity's update and the town
// proximity refresh) and the scene of control 1000 (the picture, the
// route, the marker frames, both entity queues, the hover) with 200 ships,
// the flagship's marker and the demo's seven towns; the target is at most
// 0.25. The baseline in the same run is the copy of the 721 x 481 map
// picture alone, the part of the frame no map can skip.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_surface.h"
#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "fixtures/byte_writer.h"
#include "fixtures/map_files.h"
#include "fixtures/process_runner.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "runtime/arena.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int kShips = 200;
// The demo towns and their points (tools/make_demo_data/demo_world.cpp).
const int32_t kTowns[7][3] = {{0, 75, 35},    {14, 35, 65},   {31, 120, 30}, {32, 165, 45},
                              {48, 150, 100}, {67, 210, 120}, {75, 100, 110}};

OriginalControlNode g_viewport{};
RECT g_rect{8, 8, 728, 488};

void SetUpMap() {
  static bool done = false;
  if (done) return;
  done = true;
  g_entityBlockAllocator = OriginalMalloc;
  InitializeOriginalGameplayTuningDefaults();
  InitializeOriginalShipTypeTables();
  g_backBufferSurface = BenchScreenSurface();
  std::string dir = MakeTempDirectory();
  DemoMapPicture picture{721, 481, std::vector<uint8_t>(721 * 481, kDemoMapDeepSea)};
  DemoMapPicture zoomed{64, 64, std::vector<uint8_t>(64 * 64, kDemoMapDeepSea)};
  ByteWriter writer;
  std::vector<uint8_t> bundle = WriteSpriteBundle(DemoMapSprites(picture, zoomed));
  writer.Bytes(bundle.data(), bundle.size());
  writer.WriteFile(dir + "/ms2.spb");
  g_caribbeanMapSprites = LoadSpriteBundle((dir + "/ms2.spb").c_str(), 1);
  g_viewport.left = g_rect.left, g_viewport.top = g_rect.top, g_viewport.right = g_rect.right;
  g_viewport.bottom = g_rect.bottom;
  g_viewportNode = &g_viewport;
  g_activeViewId = kViewCaribbeanMap;
  g_activeSimState = kSimWorld;
  g_worldMapFlags = kWorldMapVoyage | kWorldMapShowLegend;
  for (const auto& t : kTowns) {
    OriginalTownRecord& town = g_townRecords[t[0]];
    town.population = 900, town.worldX = t[1] * 1000000, town.worldY = t[2] * 1000000;
  }
  uint32_t state = 2026;
  for (int i = 0; i < kShips; ++i) {
    OriginalShip* ship = CreateOriginalShip(static_cast<uint32_t>(i % 6), i == 0 ? kAllegiancePlayer : 2);
    state = state * 1664525u + 1013904223u;
    ship->header.x = 20000000 + (state >> 8) % 200000000;
    state = state * 1664525u + 1013904223u;
    ship->header.y = 20000000 + (state >> 8) % 120000000;
    // Shown on the map, as their visual state makes them.
    ship->header.viewMask |= kViewCaribbeanMap;
    if (i == 0) SetOriginalPrimaryShip(ship);
  }
  ScheduleOriginalShipWorldRoute(OriginalPrimaryShip(), 120000000, 90000000);
  CreateOriginalMapMarkers();
}

void Frame() {
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  UpdateOriginalCaribbeanMapView(nullptr);
  RenderCaribbeanMapScene(nullptr, &g_rect, &g_rect);
}

void BM_MapFrame200Ships(benchmark::State& state) {
  SetUpMap();
  std::chrono::duration<double, std::milli> spent{0};
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    Frame();
    spent += std::chrono::steady_clock::now() - started;
  }
  state.counters["queued"] = og_ext_g_interactiveDrawQueue.count;
  state.counters["budget_fraction"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
BENCHMARK(BM_MapFrame200Ships)->Unit(benchmark::kMicrosecond);

void BM_BaselineMapPictureCopy(benchmark::State& state) {
  SetUpMap();
  const OriginalSpriteEntry& e = g_caribbeanMapSprites->entries[kMapPictureEntry];
  auto* atlas = static_cast<ShimSurface*>(e.atlasSurface);
  RECT whole{0, 0, 721, 481};
  for (auto _ : state) {
    g_backBufferSurface->table->BltFast(g_backBufferSurface, 8, 8, atlas, &whole, DDBLTFAST_WAIT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BaselineMapPictureCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
