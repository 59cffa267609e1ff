// Route planning on a generated set of 1,000 nodes (a 40 x 25 lattice over
// the world, each node linked to its four neighbours), loaded
// through the node reader with its route blobs, over an all-water grid.
// The blob walk and a whole travel order of the player's fleet (searches,
// walk, trims, the action sequence) from corner to corner, against a plain
// Dijkstra over the same links written here. Targets: the walk at most
// 1/10 of the Dijkstra, the travel order at most 2 times it (counters
// "of_dijkstra" report each one's time over the Dijkstra's).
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
constexpr uint32_t kFirst = 1;
constexpr uint32_t kLast = kColumns * kRows;

uint32_t NodeAt(int column, int row) { return static_cast<uint32_t>(1 + row * kColumns + column); }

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

// The set, once, through the reader; the grid all water.
void SetUpWorld() {
  static bool done = false;
  if (done) return;
  done = true;
  g_entityBlockAllocator = OriginalMalloc;
  NavigationFiles files = WriteNavigationSet(Lattice());
  std::string dir = MakeTempDirectory();
  for (auto [name, bytes] : {std::pair{"/main.nf", &files.nodeFile}, std::pair{"/main.roo", &files.routeFile}}) {
    FILE* file = fopen((dir + name).c_str(), "wb");
    if (file == nullptr) abort();
    fwrite(bytes->data(), 1, bytes->size(), file);
    fclose(file);
  }
  g_worldNodes = LoadOriginalNavigationNodes((dir + "/main.nf").c_str(), &g_worldNodeCount, nullptr);
  if (g_worldNodes == nullptr) abort();
  g_worldMapGridBitmap = static_cast<uint8_t*>(OriginalMalloc(kWorldGridRows * kWorldGridRowBytes));
  memset(g_worldMapGridBitmap, 0xff, kWorldGridRows * kWorldGridRowBytes);
  g_worldMapGridRows = kWorldGridRows;
}

// The baseline: a binary-heap Dijkstra from kFirst until kLast is settled,
// over the links as the reader left them, by the approximate distance.
uint32_t Dijkstra(std::vector<uint32_t>& distance, std::vector<uint32_t>& previous) {
  std::fill(distance.begin(), distance.end(), UINT32_MAX);
  using Entry = std::pair<uint32_t, uint32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
  distance[kFirst] = 0;
  queue.push({0, kFirst});
  while (!queue.empty()) {
    auto [d, u] = queue.top();
    queue.pop();
    if (d != distance[u]) continue;
    if (u == kLast) break;
    const OriginalNavigationNode& node = g_worldNodes[u];
    for (void* link : node.links) {
      if (link == nullptr) continue;
      auto* to = static_cast<const OriginalNavigationNode*>(link);
      uint32_t v = to->index;
      uint32_t through = d + ApproximatePointDistance(node.x, node.y, to->x, to->y);
      if (through < distance[v]) distance[v] = through, previous[v] = u, queue.push({through, v});
    }
  }
  return distance[kLast];
}

double DijkstraSeconds() {
  static double seconds = 0;
  if (seconds > 0) return seconds;
  std::vector<uint32_t> distance(g_worldNodeCount), previous(g_worldNodeCount);
  const int runs = 200;
  auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) benchmark::DoNotOptimize(Dijkstra(distance, previous));
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / runs;
  return seconds;
}

void Report(benchmark::State& state, double seconds) {
  state.counters["of_dijkstra"] = seconds / static_cast<double>(state.iterations()) / DijkstraSeconds();
}

void BM_PlainDijkstra(benchmark::State& state) {
  SetUpWorld();
  std::vector<uint32_t> distance(g_worldNodeCount), previous(g_worldNodeCount);
  for (auto _ : state) benchmark::DoNotOptimize(Dijkstra(distance, previous));
}
BENCHMARK(BM_PlainDijkstra)->Unit(benchmark::kMicrosecond);

void BM_BlobWalk(benchmark::State& state) {
  SetUpWorld();
  BenchBuffer<uint32_t> route = PageBuffer<uint32_t>(kRouteBufferLength);
  double seconds = 0;
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(BuildOriginalNavigationNodeRoute(g_worldNodes, g_worldNodeCount, kFirst, kLast,
                                                              route.get(), kRouteBufferLength));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }
  Report(state, seconds);
}
BENCHMARK(BM_BlobWalk)->Unit(benchmark::kMicrosecond);

void BM_TravelOrder(benchmark::State& state) {
  SetUpWorld();
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) flagship = CreateOriginalShip(2, kAllegiancePlayer);
  const OriginalNavigationNode& from = g_worldNodes[kFirst];
  const OriginalNavigationNode& to = g_worldNodes[kLast];
  double seconds = 0;
  for (auto _ : state) {
    flagship->header.x = static_cast<uint32_t>(from.x - kSpacingX / 2);
    flagship->header.y = static_cast<uint32_t>(from.y - kSpacingY / 2);
    auto started = std::chrono::steady_clock::now();
    IssueOriginalShipTravelOrder(flagship, to.x + kSpacingX / 2, to.y + kSpacingY / 2);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }
  Report(state, seconds);
}
BENCHMARK(BM_TravelOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
