// One Caribbean map frame as a fraction of a 60 Hz frame's 16.7 ms, on the
// demo tree (written by make_demo_data into a scratch directory): its sine
// table, world grid and navigation set, its towns as a new game builds
// them, the map's own load (the picture with its islands, the root with
// its background tiles, the markers) and the player's flagship, with 200
// or 800 other ships (and 50 and 1,600 for the curve) each sailing to a
// town. A frame is what the running
// map does: empty queues, the map's update step with the world running
// (every entity's update and its painter's insertion, the town proximity
// refresh) and the draw of every open UI root (the scene of control 1000
// among them). Targets: 200 ships at most 0.10 of the budget, 800 at most
// 0.25 ("budget_fraction"). The baseline in the same run is the copy of
// the map picture alone, the part of the frame no map can skip.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench_demo_tree.h"
#include "bench_surface.h"
#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_grid.h"
#include "fixtures/process_runner.h"
#include "frontend/game_assets.h"
#include "frontend/world_map_icons.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/render.h"
#include "gfx/sprite_bundle.h"
#include "os/critical_section.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "screens/sea/caribbean_map_scene.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "ships/navigation_nodes.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/tuning_block.h"
#include "world/world_economy.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int16_t kStartYear = 1650;
DirectDrawContext g_benchContext{};
// The towns with people, where the ships sail from and to.
std::vector<uint32_t> g_peopledTowns;


// What the game's asset load and a new game give the map, from the tree.
const char* LoadWorld() {
  if (const char* fault = LoadBenchTuningAndSines()) return fault;
  if (!LoadOriginalWorldMapGridBitmap(kWorldMapGridPath)) return "the world grid (gfx/ms2/cm.bmp) does not load";
  if (!EnsureOriginalMainNavigationNodes()) return "the navigation set (data/nr/main.nf) does not load";
  if (!InitializeOriginalWorldMapIconData()) return "the world map icons do not load";
  MarkOriginalWorldMapGridWater();
  InitializeOriginalShipTypeTables();
  g_currentDate.year = kStartYear;
  InitializeOriginalWorldEconomyState();
  for (uint32_t town = 0; town < kTownCount; ++town)
    if (g_townRecords[town].population != 0) g_peopledTowns.push_back(town);
  if (g_peopledTowns.empty()) return "no town has people";
  return nullptr;
}

const char* OpenMap() {
  g_benchContext.width = kDisplayWidth, g_benchContext.height = kDisplayHeight;
  g_uiRenderContext = &g_benchContext;
  g_backBufferSurface = BenchScreenSurface();
  if (g_backBufferSurface == nullptr) return "no back buffer";
  // The roots draw into the context's back buffer, within its clip.
  g_benchContext.backBuffer = g_backBufferSurface;
  g_benchContext.clipRect = RECT{0, 0, kDisplayWidth - 1, kDisplayHeight - 1};
  InitializeCriticalSection(OriginalUiCriticalSection());
  OriginalShip* flagship = CreateOriginalShip(3, kAllegiancePlayer);
  if (flagship == nullptr) return "no flagship";
  SetOriginalPrimaryShip(flagship);
  flagship->header.x = static_cast<uint32_t>(g_townRecords[g_peopledTowns[0]].worldX);
  flagship->header.y = static_cast<uint32_t>(g_townRecords[g_peopledTowns[0]].worldY);
  flagship->sailorCount = 40;
  // No palette worker runs here: the load's fade ends at once.
  g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;
  InitializeCaribbeanMapView(nullptr);
  g_presentationFlags = kPresentationCampaignActive;
  if (g_currentUiRoot == nullptr || g_caribbeanMapSprites == nullptr) return "the map does not open";
  g_activeViewId = kViewCaribbeanMap;
  g_activeSimState = kSimWorld;
  return nullptr;
}

bool SetUpMap(benchmark::State& state) { return SetUpOnBenchDemoTree(state, "map_frame_bench", {LoadWorld, OpenMap}); }

// The other ships, at sea points between the towns, each ordered to a town.
void PlaceShips(int count) {
  PurgeOriginalUntaggedActiveEntities();
  g_holdrand = 2026;
  uint32_t seed = 2026;
  for (int i = 0; i < count; ++i) {
    OriginalShip* ship = CreateOriginalShip(static_cast<uint32_t>(i % 6), 2);
    if (ship == nullptr) return;
    seed = seed * 1664525u + 1013904223u;
    size_t towns = g_peopledTowns.size();
    const OriginalTownRecord& from = g_townRecords[g_peopledTowns[(seed >> 8) % towns]];
    seed = seed * 1664525u + 1013904223u;
    ship->header.x = static_cast<uint32_t>(from.worldX + static_cast<int32_t>((seed >> 8) % 4000000) - 2000000);
    seed = seed * 1664525u + 1013904223u;
    ship->header.y = static_cast<uint32_t>(from.worldY + static_cast<int32_t>((seed >> 8) % 4000000) - 2000000);
    // Shown on the map, as their visual state makes them.
    ship->header.viewMask |= kViewCaribbeanMap;
    ScheduleOriginalShipTownRoute(ship, g_peopledTowns[(seed >> 4) % towns]);
  }
}

void Frame() {
  ResetOriginalDrawQueues();
  UpdateOriginalCaribbeanMapView(nullptr);
  RenderAllControlRoots();
}

void MapFrame(benchmark::State& state, int ships) {
  if (!SetUpMap(state)) return;
  PlaceShips(ships);
  std::chrono::duration<double, std::milli> spent{0};
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    Frame();
    spent += std::chrono::steady_clock::now() - started;
  }
  state.counters["queued"] = og_ext_g_interactiveDrawQueue.count;
  state.counters["budget_fraction"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
BENCHMARK_CAPTURE(MapFrame, ships_50, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MapFrame, ships_200, 200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MapFrame, ships_800, 800)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MapFrame, ships_1600, 1600)->Unit(benchmark::kMicrosecond);

void BM_BaselineMapPictureCopy(benchmark::State& state) {
  if (!SetUpMap(state)) return;
  const OriginalSpriteEntry& e = g_caribbeanMapSprites->entries[kMapPictureEntry];
  auto* atlas = static_cast<ShimSurface*>(e.atlasSurface);
  if (atlas == nullptr) {
    state.SkipWithError("the map picture has no atlas");
    return;
  }
  RECT whole{0, 0, static_cast<LONG>(e.atlasRowBytes), static_cast<LONG>(e.atlasRows)};
  for (auto _ : state) {
    g_backBufferSurface->table->BltFast(g_backBufferSurface, 8, 8, atlas, &whole, DDBLTFAST_WAIT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BaselineMapPictureCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
