#include "demo_map_bits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/map_bits_writer.h"

namespace {

constexpr int32_t kChunkUnits = 8192000;
constexpr int32_t kChunkColumns = 30;

// Each island is four rings, outermost first so the inner ones draw over
// it: outline scale in percent about the island's centre, colour index.
struct Ring {
  int32_t percent;
  uint16_t colour;
};
constexpr Ring kRings[] = {
    {108, 9},   // shallows: water, class 13
    {100, 40},  // shore: open ground, level 0
    {85, 90},   // land: class 1, level 2
    {50, 100},  // hills: class 2, level 4
};
// The revision's shallows reach further out.
constexpr int32_t kRevisedShallowsPercent = 115;

DemoPoint Centre(const DemoIsland& island) {
  int64_t x = 0, y = 0;
  for (const DemoPoint& p : island.outline) {
    x += p.x;
    y += p.y;
  }
  int64_t n = static_cast<int64_t>(island.outline.size());
  return {static_cast<int32_t>(x / n), static_cast<int32_t>(y / n)};
}

std::vector<MapBitsPointSpec> Scaled(const DemoIsland& island, int32_t percent) {
  DemoPoint centre = Centre(island);
  std::vector<MapBitsPointSpec> points;
  for (const DemoPoint& p : island.outline)
    points.push_back({static_cast<int32_t>(centre.x + (int64_t{p.x} - centre.x) * percent / 100),
                      static_cast<int32_t>(centre.y + (int64_t{p.y} - centre.y) * percent / 100)});
  return points;
}

int32_t ChunkOf(DemoPoint point) { return point.y / kChunkUnits * kChunkColumns + point.x / kChunkUnits; }

// Whether the island's outermost ring reaches into the chunk.
bool Touches(const DemoIsland& island, int32_t chunk, int32_t percent) {
  std::vector<MapBitsPointSpec> ring = Scaled(island, percent);
  int32_t left = ring[0].x, right = ring[0].x, top = ring[0].y, bottom = ring[0].y;
  for (const MapBitsPointSpec& p : ring) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  int32_t column = chunk % kChunkColumns, row = chunk / kChunkColumns;
  return left < (column + 1) * kChunkUnits && column * kChunkUnits <= right && top < (row + 1) * kChunkUnits &&
         row * kChunkUnits <= bottom;
}

MapBitsFileSpec ChunkFile(int32_t chunk, bool revised) {
  MapBitsFileSpec file;
  for (const DemoIsland& island : TheDemoWorld().islands) {
    if (!Touches(island, chunk, kRevisedShallowsPercent)) continue;
    for (const Ring& ring : kRings) {
      int32_t percent = revised && ring.colour == kRings[0].colour ? kRevisedShallowsPercent : ring.percent;
      file.polygons.push_back({Scaled(island, percent), ring.colour, 0});
    }
  }
  return file;
}

std::string ChunkName(int32_t chunk) { return "MapChunk" + std::to_string(chunk) + ".VF"; }

}  // namespace

int16_t DemoRevisedMapChunk() {
  return static_cast<int16_t>(ChunkOf(TheDemoWorld().towns.front().position));
}

bool WriteDemoMapBits(const std::filesystem::path& root) {
  // The game asks for "Data/MapBits/"; the path map finds it whatever its case.
  std::filesystem::path folder = root / "data" / "mapbits";
  bool ok = true;
  for (int32_t chunk = 0; chunk < kChunkColumns * 20; ++chunk) {
    MapBitsFileSpec file = ChunkFile(chunk, false);
    if (!file.polygons.empty()) ok = ok && WriteDemoFile(folder / ChunkName(chunk), WriteMapBitsFile(file));
  }
  int32_t revised = DemoRevisedMapChunk();
  std::string name = "MapChunk" + std::to_string(revised) + "_" + std::to_string(kDemoMapRevisionYear) + ".VF";
  return ok && WriteDemoFile(folder / name, WriteMapBitsFile(ChunkFile(revised, true)));
}
