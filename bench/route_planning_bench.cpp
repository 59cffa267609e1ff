// Route planning on a generated set of 1,000 nodes (a 40 x 25 lattice over
// the world, each node linked to its four neighbours), loaded
// through the node reader with its route blobs, over an all-water grid.
// The blob walk and a whole travel order of the player's fleet (searches,
// walk, trims, the action sequence) over a table of queries (corner to
// corner, across, along an edge, short hops), against a plain Dijkstra
// over the same links written here, run on the same queries and timed per
// query the same way. Targets: the walk at most 1/10 of the Dijkstra, the
// travel order at most 2 times it (counters "of_dijkstra" report each
// one's time a query over the Dijkstra's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "bench_buffer.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "fixtures/navigation_writer.h"
#include "fixtures/process_runner.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "ships/route_planning.h"
#include "ships/route_search.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int32_t kSpacingX = 245760000 / (kColumns + 1);
constexpr int32_t kSpacingY = 163840000 / (kRows + 1);
uint32_t NodeAt(int column, int row) { return static_cast<uint32_t>(1 + row * kColumns + column); }

struct Query {
  uint32_t from, to;
};
const Query kQueries[] = {
    {NodeAt(0, 0), NodeAt(kColumns - 1, kRows - 1)},  // corner to corner
    {NodeAt(kColumns - 1, 0), NodeAt(0, kRows - 1)},  // the other diagonal
    {NodeAt(0, kRows / 2), NodeAt(kColumns - 1, kRows / 2)},  // across
    {NodeAt(5, 0), NodeAt(30, 0)},                     // along an edge
    {NodeAt(20, 12), NodeAt(23, 14)},                  // a short hop
    {NodeAt(10, 20), NodeAt(15, 3)},
};
constexpr size_t kQueryCount = sizeof kQueries / sizeof kQueries[0];

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point started) { return std::chrono::duration<double>(Clock::now() - started).count(); }

std::vector<NavigationNodeSpec> Lattice() {
  std::vector<NavigationNodeSpec> specs(1 + kColumns * kRows);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      NavigationNodeSpec& node = specs[NodeAt(column, row)];
      node.x = (column + 1) * kSpacingX;
      node.y = (row + 1) * kSpacingY;
      if (column + 1 < kColumns) node.links.push_back(static_cast<int32_t>(NodeAt(column + 1, row)));
      if (column > 0) node.links.push_back(static_cast<int32_t>(NodeAt(column - 1, row)));
      if (row + 1 < kRows) node.links.push_back(static_cast<int32_t>(NodeAt(column, row + 1)));
      if (row > 0) node.links.push_back(static_cast<int32_t>(NodeAt(column, row - 1)));
    }
  return specs;
}

// The set, once, through the reader; the grid all water. False, with the
// reason on stderr, when the set cannot be written or read back.
bool SetUpWorld() {
  static int done = 0;
  if (done != 0) return done > 0;
  done = -1;
  g_entityBlockAllocator = OriginalMalloc;
  NavigationFiles files = WriteNavigationSet(Lattice());
  std::string dir = MakeTempDirectory();
  for (auto [name, bytes] : {std::pair{"/main.nf", &files.nodeFile}, std::pair{"/main.roo", &files.routeFile}}) {
    FILE* file = fopen((dir + name).c_str(), "wb");
    if (file == nullptr) {
      fprintf(stderr, "route_planning_bench: cannot write %s%s\n", dir.c_str(), name);
      return false;
    }
    fwrite(bytes->data(), 1, bytes->size(), file);
    fclose(file);
  }
  g_worldNodes = LoadOriginalNavigationNodes((dir + "/main.nf").c_str(), &g_worldNodeCount, nullptr);
  if (g_worldNodes == nullptr) {
    fprintf(stderr, "route_planning_bench: the node set %s/main.nf does not load\n", dir.c_str());
    return false;
  }
  g_worldMapGridBitmap = static_cast<uint8_t*>(OriginalMalloc(kWorldGridRows * kWorldGridRowBytes));
  memset(g_worldMapGridBitmap, 0xff, kWorldGridRows * kWorldGridRowBytes);
  g_worldMapGridRows = kWorldGridRows;
  done = 1;
  return true;
}

bool Ready(benchmark::State& state) {
  if (SetUpWorld()) return true;
  state.SkipWithError("the node set did not load");
  return false;
}

// The baseline: a binary-heap Dijkstra from the query's start until its
// end is settled, over the links as the reader left them, by the
// approximate distance.
uint32_t Dijkstra(const Query& query, std::vector<uint32_t>& distance) {
  std::fill(distance.begin(), distance.end(), UINT32_MAX);
  using Entry = std::pair<uint32_t, uint32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
  distance[query.from] = 0;
  queue.push({0, query.from});
  while (!queue.empty()) {
    auto [d, u] = queue.top();
    queue.pop();
    if (d != distance[u]) continue;
    if (u == query.to) break;
    const OriginalNavigationNode& node = g_worldNodes[u];
    for (void* link : node.links) {
      if (link == nullptr) continue;
      auto* to = static_cast<const OriginalNavigationNode*>(link);
      uint32_t v = to->index;
      uint32_t through = d + ApproximatePointDistance(node.x, node.y, to->x, to->y);
      if (through < distance[v]) distance[v] = through, queue.push({through, v});
    }
  }
  return distance[query.to];
}

// The Dijkstra's mean time a query, measured as the planner's are.
double DijkstraSecondsPerQuery() {
  static double seconds = 0;
  if (seconds > 0) return seconds;
  std::vector<uint32_t> distance(g_worldNodeCount);
  const int rounds = 50;
  double total = 0;
  for (int round = 0; round < rounds; ++round)
    for (const Query& query : kQueries) {
      auto started = Clock::now();
      benchmark::DoNotOptimize(Dijkstra(query, distance));
      total += Since(started);
    }
  seconds = total / (rounds * kQueryCount);
  return seconds;
}

void Report(benchmark::State& state, double seconds) {
  double queries = static_cast<double>(state.iterations()) * kQueryCount;
  state.counters["of_dijkstra"] = seconds / queries / DijkstraSecondsPerQuery();
}

void BM_PlainDijkstra(benchmark::State& state) {
  if (!Ready(state)) return;
  std::vector<uint32_t> distance(g_worldNodeCount);
  double seconds = 0;
  for (auto _ : state)
    for (const Query& query : kQueries) {
      auto started = Clock::now();
      benchmark::DoNotOptimize(Dijkstra(query, distance));
      seconds += Since(started);
    }
  Report(state, seconds);
}
BENCHMARK(BM_PlainDijkstra)->Unit(benchmark::kMicrosecond);

void BM_BlobWalk(benchmark::State& state) {
  if (!Ready(state)) return;
  BenchBuffer<uint32_t> route = PageBuffer<uint32_t>(kRouteBufferLength);
  double seconds = 0;
  for (auto _ : state)
    for (const Query& query : kQueries) {
      auto started = Clock::now();
      benchmark::DoNotOptimize(BuildOriginalNavigationNodeRoute(g_worldNodes, g_worldNodeCount, query.from, query.to,
                                                                route.get(), kRouteBufferLength));
      seconds += Since(started);
    }
  Report(state, seconds);
}
BENCHMARK(BM_BlobWalk)->Unit(benchmark::kMicrosecond);

// The order from a quarter spacing off the start node to a quarter spacing
// past the end node, so that the nearest nodes are the query's.
void BM_TravelOrder(benchmark::State& state) {
  if (!Ready(state)) return;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) flagship = CreateOriginalShip(2, kAllegiancePlayer);
  double seconds = 0;
  for (auto _ : state)
    for (const Query& query : kQueries) {
      const OriginalNavigationNode& from = g_worldNodes[query.from];
      const OriginalNavigationNode& to = g_worldNodes[query.to];
      flagship->header.x = static_cast<uint32_t>(from.x - kSpacingX / 4);
      flagship->header.y = static_cast<uint32_t>(from.y - kSpacingY / 4);
      auto started = Clock::now();
      IssueOriginalShipTravelOrder(flagship, to.x + kSpacingX / 4, to.y + kSpacingY / 4);
      seconds += Since(started);
    }
  Report(state, seconds);
}
BENCHMARK(BM_TravelOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
