// One simulation step of a town battle: 200 land units (100 of the town's
// soldiers and people, 100 pirates of the landing party) on an open 640 x
// 640 town surface, through the entity loop. Target: a step at most 0.25 of
// the 16.7 ms frame budget (counter frame_budget_fraction at most 0.25).
// Baseline in the same run: a copy of the 800 x 600 frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "frame_copy_baseline.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"

namespace {

constexpr double kFrameBudgetMs = 16.7;
constexpr uint32_t kSurfaceSide = 640;
constexpr int32_t kCell = 128;
constexpr int kUnitsPerSide = 100;

std::vector<uint8_t> g_openGround(kSurfaceSide* kSurfaceSide, 0);

// The town's types and weapons in turn: soldiers, gentry, townsmen, women,
// natives.
struct TownKind {
  uint32_t type;
  uint8_t variant;
} const kTownKinds[] = {{1, 27}, {1, 21}, {3, 25}, {4, 25}, {5, 25}, {10, 22}};
constexpr uint8_t kPirateVariants[] = {25, 27, 21, 26};

int32_t Spot(int i, int32_t base) { return base + (i % 10) * 6 * kCell + (i / 10) * 3 * kCell; }

void SetUpBattle() {
  g_entityBlockAllocator = OriginalMalloc;
  ReleaseAllOriginalEntities();
  if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
  g_activeViewId = kViewBattle;
  g_activeSimState = kSimBattle;
  g_townDrawOriginX = g_townDrawOriginY = 0;
  g_townSurfaceLockDesc.lpSurface = g_openGround.data();
  g_townSurfaceLockDesc.dwWidth = g_townSurfaceLockDesc.dwHeight = kSurfaceSide;
  g_townSurfaceLockDesc.lPitch = static_cast<int32_t>(kSurfaceSide);
  for (int i = 0; i < kUnitsPerSide; ++i) {
    const TownKind& kind = kTownKinds[i % std::size(kTownKinds)];
    CreateOriginalUnit(kind.type, Spot(i, 20000), Spot(i / 3, 20000), kind.variant, 1, 1, nullptr);
    OriginalUnit* pirate = CreateOriginalUnit(13, Spot(i, 40000), Spot(i / 3, 40000),
                                              kPirateVariants[i % std::size(kPirateVariants)], 1, 5, nullptr);
    if (pirate != nullptr) PushOriginalLandPartyUnit(pirate);
  }
}

void Step() {
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  UpdateActiveEntitiesAndAnimations();
  ++og_pack_g_currentEntityCadence;
}

void BM_TownBattleStepOf200Units(benchmark::State& state) {
  SetUpBattle();
  for (int i = 0; i < 32; ++i) Step();  // every cadence once before timing
  std::chrono::duration<double, std::milli> spent{0};
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    Step();
    spent += std::chrono::steady_clock::now() - started;
  }
  state.counters["units"] = static_cast<double>(g_unitListCount);
  // The slow steps the newest unit ran: proof the updates ran at all.
  state.counters["slow_steps"] = 300.0 - static_cast<OriginalUnit*>(g_unitListHead)->slowCountdown;
  state.counters["frame_budget_fraction"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
  ReleaseAllOriginalEntities();
  g_townSurfaceLockDesc = DDSURFACEDESC2{};
}

BENCHMARK(BM_TownBattleStepOf200Units)->Unit(benchmark::kMicrosecond);
BENCHMARK(BenchFrameCopy)->Name("Copy/frame_800x600")->Unit(benchmark::kMicrosecond);

}  // namespace
