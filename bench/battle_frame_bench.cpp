// One battle frame as a fraction of a 60 Hz frame's 16.7 ms, on the demo
// tree (written by make_demo_data into a scratch directory): its tuning,
// sine table and ship tables, the battle view's own start (the terrain
// around the flagship from the demo's map bits, the battle layout, its
// fonts and sprites) and 40 ships, the flagship among them, a few of them
// the player's and the rest hostile, all sailing. A frame is what the
// running battle does at speed 1: one simulation step as the main loop
// runs it (the world camera, the clock, empty queues and the view's
// update with every ship's) and the draw of every open UI root, the battle
// world among them through the terrain renderer. Target: at most 0.25 of
// the budget ("budget_fraction"). The baseline in the same run is the copy
// of the battle world's pixels into the back buffer, the part of the frame
// no battle can skip.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "bench_demo_tree.h"
#include "bench_surface.h"
#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "fixtures/process_runner.h"
#include "frontend/game_assets.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/render.h"
#include "os/critical_section.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "screens/battle/image_vars.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/view.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "terrain/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/tuning_block.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int16_t kStartYear = 1650;
constexpr uint32_t kStartTown = 48;
constexpr int kShips = 40, kPlayerShips = 4;
constexpr uint8_t kHostileAllegiance = 1;
DirectDrawContext g_benchContext{};
// Lock flags: wait until the surface can be locked, no system lock.
constexpr DWORD kBenchLockWait = 0x801;


const char* LoadWorld() {
  if (const char* fault = LoadBenchTuningAndSines()) return fault;
  InitializeOriginalShipTypeTables();
  g_currentDate.year = kStartYear;
  return nullptr;
}

// The fleets off the start town: the flagship, three more of the player's
// and the others hostile, on a ring around it, each under way.
const char* PlaceShips() {
  g_holdrand = 2026;
  const OriginalTownRecord& town = g_townRecords[kStartTown];
  OriginalShip* flagship = CreateOriginalShip(3, kAllegiancePlayer);
  if (flagship == nullptr) return "no flagship";
  SetOriginalPrimaryShip(flagship);
  flagship->header.x = static_cast<uint32_t>(town.worldX);
  flagship->header.y = static_cast<uint32_t>(town.worldY);
  flagship->sailorCount = 40;
  uint32_t seed = 2026;
  for (int i = 1; i < kShips; ++i) {
    OriginalShip* ship = CreateOriginalShip(static_cast<uint32_t>(i % 6), i < kPlayerShips ? kAllegiancePlayer
                                                                                           : kHostileAllegiance);
    if (ship == nullptr) return "a ship cannot be made";
    seed = seed * 1664525u + 1013904223u;
    int32_t x = 0, y = 0;
    OffsetOriginalPositionByHeading(town.worldX, town.worldY, static_cast<uint8_t>(seed >> 24),
                                    4000 + static_cast<int32_t>((seed >> 8) % 12000), &x, &y);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    ship->header.heading = static_cast<uint8_t>(seed >> 16);
    ship->sailorCount = 20;
  }
  return nullptr;
}

const char* OpenBattle() {
  g_benchContext.width = kDisplayWidth, g_benchContext.height = kDisplayHeight;
  g_uiRenderContext = &g_benchContext;
  g_backBufferSurface = BenchScreenSurface(&g_directDrawDevice);
  if (g_backBufferSurface == nullptr) return "no back buffer";
  g_benchContext.backBuffer = g_backBufferSurface;
  g_benchContext.clipRect = RECT{0, 0, kDisplayWidth - 1, kDisplayHeight - 1};
  InitializeCriticalSection(OriginalUiCriticalSection());
  ResetOriginalMovieRequests(1);
  if (const char* fault = PlaceShips()) return fault;
  // No palette worker runs here: the start's fade ends at once.
  g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive | kPresentationDetailMedium;
  InitializeBattleScreenView(nullptr);
  g_presentationFlags = (g_presentationFlags & ~kPresentationQuitting) | kPresentationCampaignActive;
  if (g_currentUiRoot == nullptr || g_viewportNode == nullptr) return "the battle screen does not open";
  if (g_softwareFrameBuffer == nullptr) return "the battle world has no frame buffer";
  g_gameSpeedLevel = 1;
  return nullptr;
}

bool SetUpBattle(benchmark::State& state) { return SetUpOnBenchDemoTree(state, "battle_frame_bench", {LoadWorld, OpenBattle}); }

void BM_BattleFrame(benchmark::State& state) {
  if (!SetUpBattle(state)) return;
  std::chrono::duration<double, std::milli> spent{0};
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    RunOriginalSimulationStep(UpdateBattleScreenView);
    RenderAllControlRoots();
    spent += std::chrono::steady_clock::now() - started;
  }
  state.counters["ships"] = og_alias_g_activeShipCount;
  state.counters["budget_fraction"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// The battle world's rows copied into the back buffer, as the renderer's
// last step does.
void BM_BaselineBattleWorldCopy(benchmark::State& state) {
  if (!SetUpBattle(state)) return;
  for (auto _ : state) {
    EnterOriginalSurfaceLock();
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    if (g_backBufferSurface->table->Lock(g_backBufferSurface, nullptr, &d, kBenchLockWait, nullptr) == S_OK) {
      auto* to = static_cast<uint8_t*>(d.lpSurface);
      for (uint32_t row = 0; row < kBattleViewportHeight; ++row)
        memcpy(to + (row + kBattleViewportFirstRow) * d.lPitch,
               g_softwareFrameBuffer + (row + kBattleViewportFirstRow) * kSoftwareFrameBufferWidth,
               kBattleViewportWidth);
      g_backBufferSurface->table->Unlock(g_backBufferSurface, nullptr);
    }
    LeaveOriginalSurfaceLock();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BaselineBattleWorldCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
