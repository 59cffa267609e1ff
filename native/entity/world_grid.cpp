// The world map grid: column c of row r is bit ((c & 31) XOR 7) of the
// little-endian word at r x 200 + (c / 32) x 4, so each byte holds eight
// columns, most significant bit first.

#include "entity/camera.h"
#include "entity/image_vars.h"
#include "gfx/bitmap.h"
#include "gfx/line.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"

uint32_t g_worldMapGridRows = 0;

namespace {

constexpr uint32_t kRowColumns = kWorldGridRowBytes * 8;

// Mended: nodes or towns outside the world, or a bitmap of fewer rows,
// would reach past the buffer; such cells read as the no-bitmap answer.
uint8_t* CellByte(uint32_t column, uint32_t row, uint8_t* mask) {
  if (g_worldMapGridBitmap == nullptr || column >= kRowColumns || row >= g_worldMapGridRows) return nullptr;
  uint32_t bit = (column & 31) ^ 7;
  *mask = static_cast<uint8_t>(1u << (bit & 7));
  return g_worldMapGridBitmap + row * kWorldGridRowBytes + (column / 32) * 4 + bit / 8;
}

uint32_t ColumnAt(int32_t x) { return static_cast<uint32_t>(OriginalMulDiv(x, kWorldGridColumns, kWorldMaxX)); }
uint32_t RowAt(int32_t y) { return static_cast<uint32_t>(OriginalMulDiv(y, kWorldGridRows, kWorldMaxY)); }

}  // namespace

int LoadOriginalWorldMapGridBitmap(const char* path) {
  ReleaseOriginalWorldMapGridBitmap();
  uint32_t width = 0, height = 0;
  uint8_t* pixels = LoadOriginalBitmapPixels(path, nullptr, &width, &height);
  if (pixels == nullptr) return 0;
  // 1-bit rows are packed to whole 32-bit words.
  uint64_t bytes = uint64_t{(width + 31) / 32 * 4} * height;
  g_worldMapGridBitmap = pixels;
  g_worldMapGridRows = static_cast<uint32_t>(bytes / kWorldGridRowBytes);
  return 1;
}

void ReleaseOriginalWorldMapGridBitmap() {
  if (g_worldMapGridBitmap != nullptr) OriginalFree(g_worldMapGridBitmap);
  g_worldMapGridBitmap = nullptr;
  g_worldMapGridRows = 0;
}

uint32_t TestOriginalWorldMapGridBit(uint32_t column, uint32_t row) {
  uint8_t mask = 0;
  const uint8_t* at = CellByte(column, row, &mask);
  return at == nullptr || (*at & mask) != 0 ? 1 : 0;
}

uint32_t QueryOriginalMapCellBitAtWorld(int32_t x, int32_t y) { return TestOriginalWorldMapGridBit(ColumnAt(x), RowAt(y)); }

void SetOriginalWorldMapGridBit(int32_t x, int32_t y) {
  uint8_t mask = 0;
  uint8_t* at = CellByte(ColumnAt(x), RowAt(y), &mask);
  if (at != nullptr) *at |= mask;
}
