// One Caribbean map step of 200 ships through the entity loop: 40 NPC
// fleets of four or five ships sailing their home towns' route rings over a
// grid of world nodes, and the player's fleet of five under way on a travel
// order. Target: a step at most 0.05 of the 16.7 ms frame budget (counter
// frame_budget_fraction at most 0.05). Baseline in the same run: a copy of
// the 800 x 600 frame.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "entity/draw_queue.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "fixtures/navigation_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/route_writer.h"
#include "frame_copy_baseline.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/path_map.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "ships/npc_trade.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"
#include "world/town_routes.h"
#include "world/tuning_block.h"

namespace {

constexpr double kFrameBudgetMs = 16.7;
constexpr int kFleets = 40;
constexpr int kColumns = 10, kRows = 8;
constexpr int32_t kNodeStep = 20000000;
constexpr int32_t kOrigin = 10000000;

void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

int32_t NodeX(int c) { return kOrigin + c * kNodeStep; }
int32_t NodeY(int r) { return kOrigin + r * kNodeStep; }

// Node 0 unused, then a grid of kColumns x kRows linked to its neighbours.
void LoadNodes() {
  std::vector<NavigationNodeSpec> specs = {{0, 0, {}}};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      NavigationNodeSpec spec{NodeX(c), NodeY(r), {}};
      int self = 1 + r * kColumns + c;
      if (c > 0) spec.links.push_back(self - 1);
      if (c + 1 < kColumns) spec.links.push_back(self + 1);
      if (r > 0) spec.links.push_back(self - kColumns);
      if (r + 1 < kRows) spec.links.push_back(self + kColumns);
      specs.push_back(spec);
    }
  NavigationFiles files = WriteNavigationSet(specs);
  Put("world.nf", files.nodeFile);
  Put("world.roo", files.routeFile);
  g_worldNodes = LoadOriginalNavigationNodes("world.nf", &g_worldNodeCount, nullptr);
}

// Town t's one route: a ring of six legs round its grid square, the fourth
// a wait and the sixth a patrol.
void WriteRoutes() {
  mkdir("Data", 0755);
  mkdir("Data/Routes", 0755);
  PathMapReset();
  for (int t = 0; t < kFleets; ++t) {
    int32_t x = NodeX(t % kColumns), y = NodeY(t / kColumns * 2);
    std::vector<RoutePointSpec> points;
    for (int i = 0; i < 6; ++i) {
      RoutePointSpec p{x + (i % 3) * 3000000, y + (i / 3) * 3000000, 0, 2, 0};
      if (i == 3) p.flags = kRoutePointStop;
      if (i == 5) p.flags = kRoutePointPatrolStop, p.engageRange = 2;
      points.push_back(p);
    }
    g_townRecords[t].population = 1000;
    g_townRecords[t].nation = static_cast<uint8_t>(1 + t % 4);
    g_townRecords[t].worldNode = static_cast<uint32_t>(1 + (t / kColumns * 2) * kColumns + t % kColumns);
    std::string stem = std::string("Data/Routes/") + g_townNames[t];
    Put(stem + ".hed", WriteRouteHeader(1));
    Put(stem + "_0.pat", WriteRouteFile(points));
  }
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
}

OriginalShip* Fleet(uint8_t allegiance, int ships) {
  OriginalShip* leader = CreateOriginalShip(static_cast<uint32_t>(ships % 6), allegiance);
  for (int i = 1; i < ships; ++i) AttachOriginalShipToFleet(CreateOriginalShip(static_cast<uint32_t>(i % 6), allegiance), leader);
  return leader;
}

void SetUpWorld() {
  g_entityBlockAllocator = OriginalMalloc;
  ReleaseAllOriginalEntities();
  InitializeOriginalGameplayTuningDefaults();
  if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
  static std::string dir = MakeTempDirectory();
  if (chdir(dir.c_str()) != 0) return;
  PathMapReset();
  if (g_worldNodes == nullptr) LoadNodes();
  WriteRoutes();
  g_activeViewId = kViewCaribbeanMap;
  g_activeSimState = kSimWorld;
  OriginalShip* flagship = Fleet(kAllegiancePlayer, 5);
  flagship->header.x = static_cast<uint32_t>(NodeX(0)), flagship->header.y = static_cast<uint32_t>(NodeY(1));
  IssueOriginalShipTravelOrder(flagship, NodeX(kColumns - 1), NodeY(kRows - 1));
  for (int t = 0; t < kFleets; ++t) {
    OriginalShip* leader = Fleet(static_cast<uint8_t>(1 + t % 4), t % 8 == 0 ? 4 : 5);
    leader->homeTown = static_cast<uint8_t>(t);
    leader->fleetRole = 2;
    AssignOriginalShipRouteTableEntry(leader, FetchOriginalNextShipRouteTableEntry(static_cast<uint32_t>(t)));
    PrepareOriginalFleetFollowerActions(leader, 29, 1);
  }
}

void Step() {
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  UpdateActiveEntitiesAndAnimations();
  ++og_pack_g_currentEntityCadence;
}

void BM_MapStepOf200Ships(benchmark::State& state) {
  SetUpWorld();
  for (int i = 0; i < 64; ++i) Step();  // every cadence once before timing
  std::chrono::duration<double, std::milli> spent{0};
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    Step();
    spent += std::chrono::steady_clock::now() - started;
  }
  state.counters["ships"] = static_cast<double>(og_alias_g_activeShipCount);

  state.counters["frame_budget_fraction"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
  ReleaseAllOriginalEntities();
}
BENCHMARK(BM_MapStepOf200Ships)->Unit(benchmark::kMicrosecond);

BENCHMARK(BenchFrameCopy)->Name("Copy/frame_800x600")->Unit(benchmark::kMicrosecond);

}  // namespace
