// A game day of the whole world: 24 map steps, the last of which runs the
// daily town cycle and the price step of all 85 towns, on a game-like town
// world from the fixture writer. The game plays that day in real time as
// 24 steps at 20 frames per second, 1.2 s; the "pace" counter is how many
// times faster than that one day is simulated here (the target: at least
// 1,000). The second figure is the busiest day, on which every town has its
// yearly update (new recruits and candidates, stocks, fleets).
#include <benchmark/benchmark.h>

#include <cstring>

#include "entity/entity.h"
#include "fixtures/town_world_writer.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

constexpr double kRealTimeDaySeconds = 24.0 / 20.0;
constexpr int16_t kYear = 1650;
constexpr uint8_t kMarch = 2;

const SyntheticTownWorld& World() {
  static const SyntheticTownWorld world = WriteTownWorld(kYear, kMarch, 1650);
  return world;
}

void FreeCandidates() {
  for (OriginalTownRecord& town : g_townRecords) {
    OriginalFree(reinterpret_cast<void*>(static_cast<uintptr_t>(town.recruitProfiles)));
    town.recruitProfiles = 0;
  }
}

void LoadWorld() {
  FreeCandidates();
  const SyntheticTownWorld& world = World();
  std::memcpy(g_townRecords, world.towns.data(), sizeof g_townRecords);
  std::memcpy(g_townYearEconomyRecords, world.yearRecords.data(), sizeof g_townYearEconomyRecords);
  std::memcpy(g_commodityDailyRates, world.dailyRates, sizeof g_commodityDailyRates);
  std::memcpy(g_commodityBasePrices, world.basePrices, sizeof g_commodityBasePrices);
  g_worldNodes = const_cast<OriginalNavigationNode*>(world.nodes.data());
  g_worldNodeCount = static_cast<uint32_t>(world.nodes.size());
}

// Midnight of 1 March, a weekday the cycle reads as 3 when the day ends.
void StartDay() {
  g_currentDate.year = kYear, g_currentDate.month = kMarch, g_currentDate.weekday = 2;
  og_pack_g_gameClockDay = {1, 0, 0, 0};
}

void SetUpWorld() {
  InitializeOriginalGameplayTuningDefaults();
  ReleaseAllOriginalEntities();
  LoadWorld();
  g_activeSimState = kSimWorld, g_activeViewId = kViewCaribbeanMap;
}

void RunDay() {
  for (int step = 0; step < 24; ++step) AdvanceOriginalGameSimulationTick();
}

void ReportPace(benchmark::State& state) {
  state.counters["pace"] =
      benchmark::Counter(kRealTimeDaySeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void TearDownWorld() {
  FreeCandidates();
  g_worldNodes = nullptr, g_worldNodeCount = 0;
  g_activeSimState = kSimStopped, g_activeViewId = 0;
}

// Each day starts from the same world: the towns, the prices, no entities
// and the same random numbers, so that a figure does not hang on how many
// days ran before it.
void StartSameDay(benchmark::State& state, bool everyTownUpdates) {
  state.PauseTiming();
  ReleaseAllOriginalEntities();
  LoadWorld();
  if (everyTownUpdates)
    for (OriginalTownRecord& town : g_townRecords) town.scheduleWeekday = 3;
  g_holdrand = 1;
  StartDay();
  state.ResumeTiming();
}

void BM_WorldDay(benchmark::State& state) {
  SetUpWorld();
  for (auto _ : state) {
    StartSameDay(state, false);
    RunDay();
    benchmark::DoNotOptimize(g_townRecords[0].stock[0]);
  }
  ReportPace(state);
  TearDownWorld();
}
BENCHMARK(BM_WorldDay);

void BM_WorldDayEveryTownUpdates(benchmark::State& state) {
  SetUpWorld();
  for (auto _ : state) {
    StartSameDay(state, true);
    RunDay();
    benchmark::DoNotOptimize(g_townRecords[0].recruitProfiles);
  }
  ReportPace(state);
  TearDownWorld();
}
BENCHMARK(BM_WorldDayEveryTownUpdates);

}  // namespace
