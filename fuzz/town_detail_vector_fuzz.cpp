// The town detail vector reader on arbitrary files: a chunk it reads has
// every polygon's points inside its one block, empty polygons keep their
// starting bounds, and a release empties it.
#include <climits>
#include <cstdint>
#include <vector>

#include "fixtures/town_files.h"
#include "scratch.h"
#include "seed.h"
#include "terrain/map_bits.h"
#include "town/town_detail_vectors.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  MapBitsFileSpec outline = TownDetailOutline(2000, 1500);
  MapBitsFileSpec empty = outline;
  empty.polygons.insert(empty.polygons.begin(), MapBitsPolygonSpec{{}, 87, 0});
  MapBitsFileSpec far = outline;
  far.polygons[0].points = {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}};
  const std::vector<uint8_t> seeds[] = {WriteTownDetailVectorFile(outline), WriteTownDetailVectorFile(empty),
                                        WriteTownDetailVectorFile(far), WriteTownDetailVectorFile({})};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "vf", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("kind.vf", data, size);
  if (path == nullptr) return 0;
  MapBitsChunk chunk{};
  int read = LoadOriginalTownDetailVectorFile(path, &chunk);
  if (!read && chunk.polygons != nullptr) __builtin_trap();
  auto* polygons = static_cast<const MapBitsPolygon*>(chunk.polygons);
  int64_t total = 0;
  for (int32_t i = 0; polygons != nullptr && i < chunk.polygonCount; ++i) total += polygons[i].pointCount;
  for (int32_t i = 0; polygons != nullptr && i < chunk.polygonCount; ++i) {
    const MapBitsPolygon& p = polygons[i];
    auto* block = static_cast<const MapBitsPoint*>(polygons[0].drawPoints);
    auto* kept = static_cast<const MapBitsPoint*>(p.sourcePoints);
    if (p.pointCount < 0 || kept < block + total || kept + p.pointCount > block + 2 * total) __builtin_trap();
    if (p.pointCount == 0 && p.bounds[2] != 0) __builtin_trap();
  }
  ReleaseMapBitsChunk(&chunk);
  if (chunk.polygons != nullptr) __builtin_trap();
  return 0;
}
