// The map-bits reader on arbitrary files, then both transforms and the
// fill into a small memory DC: a loaded chunk's polygons lie inside its one
// point block, clipping never outgrows its buffer, and a release empties it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fixtures/map_bits_writer.h"
#include "os/memory_dc.h"
#include "scratch.h"
#include "seed.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  MapBitsPolygonSpec land{MapBitsRectangle(0, 0, 409600, 409600), 90, 0};
  MapBitsPolygonSpec star{{{204800, 0}, {332800, 384000}, {0, 128000}, {409600, 128000}, {76800, 384000}}, 30, 1};
  MapBitsPolygonSpec cut = land;
  cut.pointCountOverride = 9;
  const std::vector<uint8_t> seeds[] = {WriteMapBitsFile({{land, star}}), WriteMapBitsFile({{star}, 0x30304656, 2}),
                                        WriteMapBitsFile({{cut}}), WriteMapBitsFile({{land}, 0x30304656, -1})};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "VF", bytes.data(), bytes.size());
}

namespace {

// A 64 x 64 DIB with a grey palette for the fill.
struct FuzzDc {
  int section = -1;
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  FuzzDc() {
    BITMAPINFO256 info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 64, -64, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    for (int i = 0; i < 256; ++i)
      info.bmiColors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    section = OsCreateSection(64 * 64);
    void* bits = nullptr;
    bitmap = OsCreateDibSection(&info, section, &bits);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
  }
};

void CheckChunk(const MapBitsChunk& chunk) {
  if (chunk.polygonCount == 0) {
    if (chunk.polygons != nullptr) __builtin_trap();
    return;
  }
  auto* polygons = static_cast<const MapBitsPolygon*>(chunk.polygons);
  auto* block = static_cast<const MapBitsPoint*>(polygons[0].drawPoints);
  int64_t total = 0;
  for (int32_t i = 0; i < chunk.polygonCount; ++i) total += polygons[i].pointCount;
  for (int32_t i = 0; i < chunk.polygonCount; ++i) {
    auto* source = static_cast<const MapBitsPoint*>(polygons[i].sourcePoints);
    if (polygons[i].pointCount < 0 || source < block + total || source + polygons[i].pointCount > block + 2 * total)
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzDc fill;
  static uint32_t colours[256];
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("chunk.VF", data, size);
  if (path == nullptr) return 0;
  MapBitsChunk chunk{};
  LoadMapBitsVectorFile(path, &chunk, size % 2);
  CheckChunk(chunk);
  for (int mode = 0; mode < 2; ++mode) {
    if (mode == 1) {
      TransformMapBitsForMode1(&chunk, 0, 0);
    } else {
      TransformMapBitsForSailing(&chunk, 0, 0);
    }
    DrawMapBitsChunk(fill.dc, &chunk, 0, 0, 64, 64, mode, colours);
  }
  ReleaseMapBitsChunk(&chunk);
  if (chunk.polygons != nullptr || chunk.polygonCount != 0) __builtin_trap();
  return 0;
}
