// The demo town's scene set-up on the demo tree (written by make_demo_data
// into a scratch directory): every building of the active ring stamped into
// the 640 x 640 town surface with its feature points, every decoration
// stamped, then the wall links, as a scene load runs it. Target: at most 1.5
// times ("ratio") a plain even-odd scanline fill, written here, of the same
// turned polygons into a 640 x 640 byte map, timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_demo_tree.h"
#include "bench_surface.h"
#include "entity/entity.h"
#include "frontend/game_assets.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "town/town_scene.h"
#include "town/town_surface.h"
#include "world/image_vars.h"

namespace {

constexpr int16_t kSceneYear = 1650;
constexpr uint32_t kSceneTown = 48;
constexpr int32_t kSide = 640;
constexpr uint32_t kCell = 128;

struct PlainPolygon {
  uint8_t value;
  std::vector<TownSurfacePoint> points;
};
std::vector<PlainPolygon> g_polygons;

// The same polygons the stamping fills, turned and placed on the surface.
void CollectBuilding(const OriginalBuilding* b) {
  const MapBitsChunk* chunk = TownSurfaceOutline(b->kind, b->nation);
  if (chunk == nullptr) return;
  uint8_t heading = SelectOriginalTownPolygonHeading(b);
  auto ox = static_cast<int32_t>(static_cast<uint32_t>(b->placeX) / kCell -
                                 static_cast<uint32_t>(g_townDrawOriginX) / kCell);
  auto oy = static_cast<int32_t>(static_cast<uint32_t>(b->placeY) / kCell -
                                 static_cast<uint32_t>(g_townDrawOriginY) / kCell);
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    const TownSurfacePoint* source = TownSurfacePolygonPoints(polygons[i]);
    if (source == nullptr || polygons[i].colourIndex == kTownNonePolygon) continue;
    PlainPolygon plain{static_cast<uint8_t>(polygons[i].colourIndex), {}};
    int32_t drop = polygons[i].colourIndex == kTownSpotPolygon ? 8 : 0;
    for (int32_t p = 0; p < polygons[i].pointCount; ++p) {
      TownSurfacePoint c = CentreTownSurfacePoint(source[p], chunk, drop);
      TownSurfacePoint t = TurnTownSurfacePoint(c.x, c.y, heading);
      plain.points.push_back({t.x / 8 + ox, t.y / 8 + oy});
    }
    g_polygons.push_back(std::move(plain));
  }
}

void CollectDecoration(const OriginalTownDecoration* d) {
  const MapBitsChunk* chunk = TownSurfaceOutline(d->kind, 0);
  if (chunk == nullptr) return;
  const auto* entity = reinterpret_cast<const OriginalEntity*>(d);
  int32_t ox = (EntityX(entity) - g_townDrawOriginX) >> 7, oy = (EntityY(entity) - g_townDrawOriginY) >> 7;
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    const TownSurfacePoint* source = TownSurfacePolygonPoints(polygons[i]);
    if (source == nullptr || polygons[i].colourIndex == kTownNonePolygon) continue;
    PlainPolygon plain{static_cast<uint8_t>(polygons[i].colourIndex), {}};
    for (int32_t p = 0; p < polygons[i].pointCount; ++p) {
      TownSurfacePoint c = CentreTownSurfacePoint(source[p], chunk, 0);
      plain.points.push_back({c.x / 16 + ox, c.y / 16 + oy});
    }
    g_polygons.push_back(std::move(plain));
  }
}

const char* LoadScene() {
  if (const char* fault = LoadBenchTuningAndSines()) return fault;
  LoadOriginalTownDetailVectors();
  if (BenchScreenSurface(&g_directDrawDevice) == nullptr) return "no DirectDraw device";
  InitializeOriginalTownScratchSurface();
  if (g_townBuildingSurface == nullptr) return "no town surface";
  CacheOriginalTownSurfacePixels(g_townBuildingSurface);
  g_currentDate.year = kSceneYear;
  og_alias_g_battleTownIndex = kSceneTown;
  og_alias_g_currentTownIndex = kSceneTown;
  if (LoadOriginalTownSceneResources() == 0) return "the demo town's scene does not load";
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  for (uint32_t n = 0, count = og_alias_g_activeEntityCount; n < count && entity != nullptr; ++n) {
    if (entity->entityClass == kBuildingClass) CollectBuilding(reinterpret_cast<OriginalBuilding*>(entity));
    entity = static_cast<OriginalEntity*>(entity->ringNext);
  }
  entity = static_cast<OriginalEntity*>(g_entityClassSlots[kTownDecorationClass].head);
  for (uint32_t n = 0, count = g_entityClassSlots[kTownDecorationClass].count; n < count && entity != nullptr; ++n) {
    CollectDecoration(reinterpret_cast<OriginalTownDecoration*>(entity));
    entity = static_cast<OriginalEntity*>(entity->classNext);
  }
  if (g_polygons.empty()) return "the demo town stamps no polygons";
  return nullptr;
}

// Even-odd at each row's pixel centres, clipped to the map.
void PlainFill(uint8_t* map, const PlainPolygon& polygon, std::vector<int32_t>& crossings) {
  const auto& pts = polygon.points;
  int32_t top = kSide, bottom = -1;
  for (const TownSurfacePoint& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  top = std::max(top, 0), bottom = std::min(bottom, kSide - 1);
  for (int32_t y = top; y <= bottom; ++y) {
    crossings.clear();
    double cy = y + 0.5;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const TownSurfacePoint &a = pts[i], &b = pts[j];
      if ((a.y <= cy) == (b.y <= cy)) continue;
      double x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
      crossings.push_back(static_cast<int32_t>(x + 0.5));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      int32_t from = std::max(crossings[k], 0), to = std::min(crossings[k + 1], kSide);
      if (from < to) std::fill(map + y * kSide + from, map + y * kSide + to, polygon.value);
    }
  }
}

void BM_TownSurfaceSetup(benchmark::State& state) {
  if (!SetUpOnBenchDemoTree(state, "town_surface_bench", {LoadScene})) return;
  std::vector<uint8_t> map(static_cast<size_t>(kSide) * kSide);
  std::vector<int32_t> crossings;
  std::chrono::duration<double> setup{0}, plain{0};
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    SetupOriginalTownObjectSurfaces();
    auto between = std::chrono::steady_clock::now();
    for (const PlainPolygon& polygon : g_polygons) PlainFill(map.data(), polygon, crossings);
    benchmark::DoNotOptimize(map.data());
    benchmark::ClobberMemory();
    auto ended = std::chrono::steady_clock::now();
    setup += between - started;
    plain += ended - between;
  }
  state.counters["polygons"] = static_cast<double>(g_polygons.size());
  state.counters["ratio"] = plain.count() > 0 ? setup.count() / plain.count() : 0;
}
BENCHMARK(BM_TownSurfaceSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
