// The route table reader on arbitrary files: the first four bytes are a
// town's ".hed", the rest each of its ".pat" files. Counted routes have
// their points, the cursor hands out only routes with points, and the
// tables free cleanly.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/route_writer.h"
#include "seed.h"
#include "world/image_vars.h"
#include "world/town_routes.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<RoutePointSpec> points = {{1, 2, 0, 0, 0}, {3, 4, 2, 5, 0}, {5, 6, 4, 7, 3}};
  std::vector<uint8_t> seeds[] = {WriteRouteHeader(2), WriteRouteHeader(1), WriteRouteHeader(300)};
  std::vector<uint8_t> pats[] = {WriteRouteFile(points), WriteRouteFile({points[0]}), WriteRouteFile(points, "PAT0", 9)};
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    seeds[i].insert(seeds[i].end(), pats[i].begin(), pats[i].end());
    SmWriteSeed(directory, n++, "pat", seeds[i].data(), seeds[i].size());
  }
}

const char* const kRoutes[] = {"Data", "Data/Routes", nullptr};
constexpr uint32_t kTown = 2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_route_tables_fuzz", kRoutes);
  if (!scratch.Entered() || size < 4 || size > 1 << 16) return 0;
  std::string base = std::string("Data/Routes/") + g_townNames[kTown];
  auto put = [](const std::string& path, const uint8_t* bytes, size_t count) {
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    fwrite(bytes, 1, count, file);
    fclose(file);
  };
  put(base + ".hed", data, 4);
  for (int k = 0; k < 4; ++k) put(base + "_" + std::to_string(k) + ".pat", data + 4, size - 4);
  g_townRecords[kTown].population = 100;
  g_routeCursors[kTown] = 0;
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
  for (int i = 0; i < 8; ++i) {
    OriginalTownRoute* route = FetchOriginalNextShipRouteTableEntry(kTown);
    if (route != nullptr && (route->points == nullptr || route->pointCount < 2)) __builtin_trap();
  }
  ReleaseOriginalTownRouteTables();
  for (int k = 0; k < 4; ++k) remove((base + "_" + std::to_string(k) + ".pat").c_str());
  remove((base + ".hed").c_str());
  return 0;
}
