// The arrival trade of NPC traders: 200 cargo traders at their destinations
// unload a month's need, choose their next destination over the 85 towns
// and load at the town, as the ship code does when they arrive. Target:
// the 200 within 1 % of a 20 fps frame (0.5 ms; counter
// budget_over_arrival at least 1). Baseline in the same run: a copy of the
// 800 x 600 frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "frame_copy_baseline.h"
#include "runtime/arena.h"
#include "ships/image_vars.h"
#include "ships/npc_trade.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/image_vars.h"
#include "world/town_routes.h"
#include "world/tuning_block.h"

namespace {

constexpr int kTraders = 200;
constexpr double kBudgetMs = 50.0 * 0.01;

// 80 populated towns of three nations with mixed stocks, shortages and
// consumption, and a cargo capacity tier for every type.
void SetUpWorld() {
  static bool done = false;
  if (done) return;
  done = true;
  g_entityBlockAllocator = OriginalMalloc;
  InitializeOriginalGameplayTuningDefaults();
  InitializeOriginalShipTypeTables();
  for (uint16_t& tier : g_cargoCapacityTiers) tier = 200;
  for (uint32_t c = 0; c < 14; ++c) g_commodityDailyRates[c] = 0.0005f * static_cast<float>(c + 1);
  for (uint8_t& relation : g_diplomacyRelations) relation = 4;
  for (uint32_t town = 0; town < 80; ++town) {
    OriginalTownRecord& record = g_townRecords[town];
    record.worldX = static_cast<int32_t>(400000 + town % 10 * 900000);
    record.worldY = static_cast<int32_t>(300000 + town / 10 * 700000);
    record.nation = static_cast<uint8_t>(town % 3);
    record.population = static_cast<uint16_t>(500 + town * 37);
    for (uint8_t c = 0; c < 14; ++c) {
      record.commodityOrder[c] = c;
      record.supplyLevel[c] = (town + c) % 3 == 0 ? 0.5f : 1.5f;
      record.stock[c] = (town * 7 + c * 13) % 5 == 0 ? -20.0f : static_cast<float>((town * 11 + c * 17) % 120);
    }
  }
}

std::vector<OriginalShip*> MakeTraders() {
  std::vector<OriginalShip*> traders;
  for (int i = 0; i < kTraders; ++i) {
    OriginalShip* ship = CreateOriginalShip(static_cast<uint32_t>(i % 6), static_cast<uint8_t>(i % 3));
    ship->shipTier = 0;
    ship->homeTown = static_cast<uint8_t>(i % 80);
    ship->destinationTown = static_cast<uint8_t>((i * 7 + 3) % 80);
    ship->header.x = static_cast<uint32_t>(g_townRecords[ship->destinationTown].worldX);
    ship->header.y = static_cast<uint32_t>(g_townRecords[ship->destinationTown].worldY);
    ship->routeTradeWord = 60.0f * 2048.0f;
    for (uint32_t c = 0; c < 14; c += 3) ship->cargoAmounts[c] = static_cast<float>((i + c) % 40);
    traders.push_back(ship);
  }
  return traders;
}

void BM_ArrivalTradeOf200Traders(benchmark::State& state) {
  SetUpWorld();
  std::chrono::duration<double, std::milli> spent{0};
  uint32_t chosen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<OriginalShip*> traders = MakeTraders();
    state.ResumeTiming();
    auto started = std::chrono::steady_clock::now();
    for (OriginalShip* ship : traders) {
      AdvanceOriginalFleetCommodityOrderFulfillment(ship);
      chosen += SelectOriginalShipRouteDestination(ship) != kNoRouteDestination;
      TradeOriginalShipRouteCargoForCategory(ship, ship->destinationTown);
    }
    spent += std::chrono::steady_clock::now() - started;
    state.PauseTiming();
    ReleaseAllOriginalEntities();
    state.ResumeTiming();
  }
  state.counters["destinations_found"] = static_cast<double>(chosen) / static_cast<double>(state.iterations());
  state.counters["budget_over_arrival"] = kBudgetMs * static_cast<double>(state.iterations()) / spent.count();
}
BENCHMARK(BM_ArrivalTradeOf200Traders)->Unit(benchmark::kMicrosecond);

BENCHMARK(BenchFrameCopy)->Name("Copy/frame_800x600")->Unit(benchmark::kMicrosecond);

}  // namespace
