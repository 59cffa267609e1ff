// Reading a map-bits file. Little-endian, one chunk per file:
//
//   offset  size        field
//   0       4           magic "VF00" (one little-endian word)
//   4       24          chunk record: u32 polygon array address (ignored),
//                       i32 left, top, right, bottom (recomputed in memory),
//                       i32 polygon count
//   28      40 + 8 n    per polygon: the 40-byte record, then its n points
//
//   polygon record: u32 drawn-points address, u32 source-points address
//   (both ignored), i32 point count n, u16 colour index, 2 bytes, i32 left,
//   top, right, bottom (recomputed), i32, u32 battle-only flag (non-zero:
//   never snapped, never drawn in the sailing view)
//   point: i32 x, i32 y in world units; the last point joins the first.
//
// In memory one point block holds every polygon's drawn points (first half)
// and source points (second half) in file order; the first polygon's
// drawPoints is the block's start, through which it is freed.
#include "terrain/map_bits.h"

#include <cstring>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/log.h"

namespace {

constexpr uint32_t kMapBitsMagic = 0x30304656;  // "VF00"
constexpr uint64_t kPointBytes = 8;

void Refuse(const char* path, const char* reason) { ReferenceLog("map-bits: %s refused: %s", path, reason); }

// Mended: the counts are checked before anything is allocated: every point
// count of 0 or more, every polygon and its points inside the file, and a
// sane total, so a short or hostile file cannot walk past its buffer or
// size the point block.
const char* CheckPolygons(ByteReader reader, int32_t polygonCount, int64_t* totalPoints) {
  *totalPoints = 0;
  for (int32_t i = 0; i < polygonCount; ++i) {
    const uint8_t* record = ByteReaderView(&reader, kFileSize_MapBitsPolygon);
    if (record == nullptr) return "a polygon record runs past the end";
    int32_t points = static_cast<int32_t>(ReadOriginalU32LittleEndian(record + 8));
    if (points < 0) return "a negative point count";
    *totalPoints += points;
    if (*totalPoints > kMapBitsMaxPoints) return "too many points";
    if (!ByteReaderSkip(&reader, kPointBytes * static_cast<uint64_t>(points))) return "points run past the end";
  }
  return nullptr;
}

// Null for a size the game heap's 32-bit request cannot carry.
template <typename T>
T* ZeroedBlock(uint64_t bytes) {
  if (bytes > 0x7FFFFFFF) return nullptr;
  void* block = OriginalMalloc(static_cast<uint32_t>(bytes));
  if (block != nullptr) memset(block, 0, bytes);
  return static_cast<T*>(block);
}

void SnapPolygon(MapBitsPolygon* polygon) {
  auto* points = static_cast<MapBitsPoint*>(polygon->sourcePoints);
  for (int32_t p = 0; p < polygon->pointCount; ++p) {
    points[p].x = SnapMapBitsCoordinate(points[p].x);
    points[p].y = SnapMapBitsCoordinate(points[p].y);
  }
}

// Converts every polygon record and copies its points into its slices of
// the block; the counts were checked already.
void ReadPolygons(ByteReader reader, MapBitsChunk* chunk, MapBitsPoint* block, int64_t totalPoints, int snap) {
  auto* polygons = static_cast<MapBitsPolygon*>(chunk->polygons);
  MapBitsPoint* drawn = block;
  MapBitsPoint* source = block + totalPoints;
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    MapBitsPolygon* polygon = &polygons[i];
    Unpack_MapBitsPolygon(polygon, ByteReaderView(&reader, kFileSize_MapBitsPolygon));
    polygon->drawPoints = drawn;
    polygon->sourcePoints = source;
    for (int32_t p = 0; p < polygon->pointCount; ++p) {
      source[p].x = ByteReaderI32(&reader);
      source[p].y = ByteReaderI32(&reader);
    }
    if (snap && polygon->battleOnly == 0) SnapPolygon(polygon);
    drawn += polygon->pointCount;
    source += polygon->pointCount;
  }
}

// Fills the chunk from the file's bytes; 1 when the file was read, 0 with
// the chunk untouched when it has another magic or is refused.
int ReadChunk(const char* path, const uint8_t* bytes, uint32_t size, MapBitsChunk* chunk, int snap) {
  ByteReader reader = ByteReaderOver(bytes, size);
  if (ByteReaderU32(&reader) != kMapBitsMagic) return 0;
  const uint8_t* record = ByteReaderView(&reader, kFileSize_MapBitsChunk);
  if (record == nullptr) {
    Refuse(path, "the chunk record runs past the end");
    return 0;
  }
  MapBitsChunk read{};
  Unpack_MapBitsChunk(&read, record);
  read.polygons = nullptr;
  int32_t count = read.polygonCount;
  if (count == 0) {
    *chunk = read;
    return 1;
  }
  int64_t totalPoints = 0;
  const char* fault = count < 0 ? "a negative polygon count" : CheckPolygons(reader, count, &totalPoints);
  if (fault != nullptr) {
    Refuse(path, fault);
    return 0;
  }
  auto* polygons = ZeroedBlock<MapBitsPolygon>(sizeof(MapBitsPolygon) * static_cast<uint64_t>(count));
  // Even a chunk of empty polygons has a block, so that it can be freed
  // through the first polygon.
  auto* block =
      ZeroedBlock<MapBitsPoint>(2 * sizeof(MapBitsPoint) * static_cast<uint64_t>(totalPoints > 0 ? totalPoints : 1));
  if (polygons == nullptr || block == nullptr) {
    OriginalFree(polygons);
    OriginalFree(block);
    Refuse(path, "out of memory");
    return 0;
  }
  read.polygons = polygons;
  ReadPolygons(reader, &read, block, totalPoints, snap);
  *chunk = read;
  return 1;
}

}  // namespace

int32_t SnapMapBitsCoordinate(int32_t value) {
  int64_t cleared = value & ~int32_t{511};
  return static_cast<int32_t>(cleared - (cleared + 20480) % 40960);
}

int LoadMapBitsVectorFile(const char* path, MapBitsChunk* chunk, int snap) {
  if (chunk == nullptr) return 0;
  uint32_t size = 0;
  uint8_t* bytes = LoadWholeFile(path, &size);
  if (bytes == nullptr) return 0;
  int read = ReadChunk(path, bytes, size, chunk, snap);
  ReleaseOriginalAllocation(bytes);
  return read;
}

void ReleaseMapBitsChunk(MapBitsChunk* chunk) {
  if (chunk == nullptr || chunk->polygons == nullptr) return;
  auto* polygons = static_cast<MapBitsPolygon*>(chunk->polygons);
  if (chunk->polygonCount > 0) OriginalFree(polygons[0].drawPoints);
  OriginalFree(polygons);
  chunk->polygons = nullptr;
  chunk->polygonCount = 0;
}
