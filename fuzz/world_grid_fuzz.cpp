// The world map grid from outside: any file is loaded as "gfx/ms2/cm.bmp"
// would be, then cells are tested and set at the world's corners, beyond
// them and at points drawn from the input, which must stay inside the rows
// really loaded.
#include <cstdint>
#include <cstring>
#include <string>

#include "entity/world_grid.h"
#include "fixtures/bmp_writer.h"
#include "scratch.h"
#include "seed.h"

namespace {

std::vector<uint8_t> GridSeed(int32_t rows) {
  BmpSpec spec;
  spec.width = 1600;
  spec.height = -rows;
  spec.bitsPerPixel = 1;
  spec.colours = {0x000000, 0xffffff};
  spec.pixels.assign(static_cast<size_t>(200) * rows, 0x5a);
  return WriteBmp(spec);
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  int n = 0;
  for (int32_t rows : {1, 3, 40}) {
    std::vector<uint8_t> bytes = GridSeed(rows);
    SmWriteSeed(directory, n++, "bmp", bytes.data(), bytes.size());
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = SmFuzzScratchFile("cm.bmp", data, size);
  if (path == nullptr || !LoadOriginalWorldMapGridBitmap(path)) return 0;
  const int32_t points[][2] = {{0, 0}, {245759999, 163839999}, {245760000, 163840000}, {-1, -1},
                               {INT32_MAX, INT32_MAX}, {INT32_MIN, 0}};
  for (const auto& p : points) {
    SetOriginalWorldMapGridBit(p[0], p[1]);
    QueryOriginalMapCellBitAtWorld(p[0], p[1]);
  }
  for (size_t i = 0; i + 8 <= size && i < 256; i += 8) {
    int32_t x, y;
    memcpy(&x, data + i, 4);
    memcpy(&y, data + i + 4, 4);
    SetOriginalWorldMapGridBit(x, y);
    TestOriginalWorldMapGridBit(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
  }
  ReleaseOriginalWorldMapGridBitmap();
  return 0;
}
