// Assembling NPC warships as a town's fleets need them: 100 warships with
// crews, guns, small arms, officers and shot for game-like towns, over the
// tuning defaults and a type mix that rolls warships. Target: the 100 within
// 1 % of a 20 fps frame (0.5 ms; counter budget_over_assembly at least 1).
// Baseline in the same run: a copy of the 800 x 600 frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "frame_copy_baseline.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "fixtures/byte_writer.h"
#include "fixtures/econ_table_writer.h"
#include "fixtures/process_runner.h"
#include "runtime/arena.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "world/image_vars.h"
#include "world/npc_ship_tables.h"
#include "world/tuning_block.h"

namespace {

constexpr int kShips = 100;
constexpr double kBudgetMs = 50.0 * 0.01;

void WriteText(const std::string& path, const std::string& text) {
  ByteWriter writer;
  writer.Bytes(text.data(), text.size());
  writer.WriteFile(path);
}

// The demo's warship mix and cannon table, the tuning defaults and 80
// towns of three nations.
void SetUpWorld() {
  static bool done = false;
  if (done) return;
  done = true;
  g_entityBlockAllocator = OriginalMalloc;
  InitializeOriginalGameplayTuningDefaults();
  InitializeOriginalShipTypeTables();
  std::string dir = MakeTempDirectory();
  const char* types[] = {"Galleon", "Frigate", "Merchantman", "Brig", "Sloop", "Pinnace"};
  const long long mix[6][3] = {{10, 10, 0}, {10, 10, 10}, {10, 60, 40}, {60, 20, 20}, {5, 0, 30}, {5, 0, 30}};
  std::vector<TextRow> rows;
  for (int t = 0; t < 6; ++t) rows.push_back(LabelledRow(types[t], {mix[t][0], mix[t][1], mix[t][2]}));
  WriteText(dir + "/TypeTrade.txt", WriteTextTable(rows, "Type Cargo Merchant Warship"));
  LoadOriginalTypeTradeTable((dir + "/TypeTrade.txt").c_str());
  std::vector<TextRow> cannons = {NumberRow({8, 12, 16, 20, 24, 28, 32, 36})};
  for (const char* type : types) cannons.push_back(LabelledRow(type, {0, 10, 20, 30, 25, 10, 5, 0}));
  WriteText(dir + "/TypeWarship_Cannons.txt", WriteTextTable(cannons));
  LoadOriginalWarshipCannonTable((dir + "/TypeWarship_Cannons.txt").c_str());
  for (uint32_t town = 0; town < 80; ++town) {
    g_townRecords[town].worldX = static_cast<int32_t>(400000 + town % 10 * 900000);
    g_townRecords[town].worldY = static_cast<int32_t>(300000 + town / 10 * 700000);
    g_townRecords[town].nation = static_cast<uint8_t>(town % 3);
    g_townRecords[town].governorStanding = static_cast<int8_t>(town % 6);
  }
}

void BM_Assemble100Warships(benchmark::State& state) {
  SetUpWorld();
  std::chrono::duration<double, std::milli> spent{0};
  int made = 0;
  for (auto _ : state) {
    made = 0;
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kShips; ++i) made += SpawnOriginalBudgetedTownShip(static_cast<uint32_t>(i % 80)) != nullptr;
    spent += std::chrono::steady_clock::now() - started;
    state.PauseTiming();
    ReleaseAllOriginalEntities();
    state.ResumeTiming();
  }
  state.counters["ships_made"] = made;
  state.counters["budget_over_assembly"] = kBudgetMs * static_cast<double>(state.iterations()) / spent.count();
}
BENCHMARK(BM_Assemble100Warships)->Unit(benchmark::kMicrosecond);

BENCHMARK(BenchFrameCopy)->Name("Copy/frame_800x600")->Unit(benchmark::kMicrosecond);

}  // namespace
