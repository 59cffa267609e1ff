// The terrain window, the world-to-source mapping and the class query.
#include "terrain/terrain_source.h"

#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"

// Source pixel / 8 -> class. Mended: the table has an entry for every
// index a byte can give (27 to 31 are open ground, class 0, which no fill
// produces), so no pixel reads past it.
uint8_t g_terrainPixelCategories[32] = {
    12, 13, 14, 15, 16, 0, 0, 10,  // 0-63: water 0-39, open ground, class 10
    4,  5,  8,  1,  2,  7, 3, 6,   // 64-127
    9,  0,  0,  0,  1,  2, 4, 8,   // 128-191: cliff marks at 128-135
    16, 32, 64, 0,  0,  0, 0, 0,   // 192-255
};
uint8_t g_terrainShorelineLevels[5] = {115, 150, 185, 220, 255};
DDSURFACEDESC2 g_terrainSourceDesc;

namespace {

constexpr int32_t kBattleCameraLeft = 75776;
constexpr int32_t kBattleCameraTop = 65536;
constexpr int32_t kSailingCameraMargin = 778240;
constexpr int32_t kSailingStepUnits = 40960;  // 16 sailing pixels
constexpr int32_t kSailingQueryShift = 8;

bool InsideWindow(int32_t x, int32_t y) {
  return g_terrainSourceLeft <= x && x < g_terrainSourceRight && g_terrainSourceTop <= y && y < g_terrainSourceBottom;
}

// 64-bit products: the outputs are written for far points too.
int32_t BattleColumn(int32_t value, int32_t origin) { return static_cast<int32_t>(((int64_t{value} - origin) * 4) >> 10); }
int32_t SailingColumn(int32_t value, int32_t origin) {
  return static_cast<int32_t>((((int64_t{value} - origin) * 16) >> 10) / 40);
}

int32_t SailingWindowStart(int32_t camera) { return ((camera >> 10) / 40) * kSailingStepUnits - kSailingCameraMargin; }

}  // namespace

uint8_t ClassifyOriginalTerrainPixel(uint32_t pixel) { return g_terrainPixelCategories[(pixel & 255) >> 3]; }

// Mended: classes 32 and 64 would shift a 32-bit mask past its width; they
// are in no mask.
bool TerrainClassInMask(uint8_t terrainClass, uint32_t mask) {
  return terrainClass < 32 && ((mask >> terrainClass) & 1) != 0;
}

int32_t GetOriginalTerrainPixelValue(uint32_t pixel) { return static_cast<int32_t>((pixel & 7) << 5); }

bool WorldToTerrainCache(int32_t x, int32_t y, int32_t* column, int32_t* row, int32_t snap) {
  if (g_activeViewId == kViewBattle) {
    *column = BattleColumn(x, g_terrainSourceLeft);
    *row = BattleColumn(y, g_terrainSourceTop);
    if (snap) {
      *column &= ~3;
      *row &= ~3;
    }
  } else if (g_activeViewId == kViewSailing) {
    *column = SailingColumn(x, g_terrainSourceLeft);
    *row = SailingColumn(y, g_terrainSourceTop);
    if (snap) {
      *column &= ~15;
      *row &= ~15;
    }
  }
  return InsideWindow(x, y);
}

void RecenterOriginalTerrainSourceWindow() {
  if (g_activeViewId == kViewBattle) {
    g_terrainSourceLeft = (g_cameraOriginX & ~1023) - kBattleCameraLeft;
    g_terrainSourceTop = (g_cameraOriginY & ~1023) - kBattleCameraTop;
    g_terrainSourceRight = g_terrainSourceLeft + kBattleWindowUnits;
    g_terrainSourceBottom = g_terrainSourceTop + kBattleWindowUnits;
  } else if (g_activeViewId == kViewSailing) {
    g_terrainSourceLeft = SailingWindowStart(g_cameraOriginX);
    g_terrainSourceTop = SailingWindowStart(g_cameraOriginY);
    g_terrainSourceRight = g_terrainSourceLeft + kSailingWindowUnits;
    g_terrainSourceBottom = g_terrainSourceTop + kSailingWindowUnits;
  }
}

// The window test first: inside it the offsets are not negative, so the
// shifts and the division of the mapping reduce to plain shifts.
uint8_t ReadOriginalTerrainClassAtWorld(int32_t x, int32_t y, int32_t) {
  if (!InsideWindow(x, y)) return kTerrainOutsideClass;
  auto dx = static_cast<uint32_t>(x) - static_cast<uint32_t>(g_terrainSourceLeft);
  auto dy = static_cast<uint32_t>(y) - static_cast<uint32_t>(g_terrainSourceTop);
  uint32_t column = 0, row = 0;
  if (g_activeViewId == kViewBattle) {
    column = dx >> 8;
    row = dy >> 8;
  } else if (g_activeViewId == kViewSailing) {
    column = (dx >> 6) / 40 + kSailingQueryShift;
    row = (dy >> 6) / 40 + kSailingQueryShift;
  }
  const DDSURFACEDESC2& source = g_terrainSourceDesc;
  uint32_t pixel = 0;
  if (column < source.dwWidth && row < source.dwHeight && source.lpSurface != nullptr)
    pixel = static_cast<const uint8_t*>(source.lpSurface)[static_cast<int64_t>(row) * source.lPitch + column];
  return ClassifyOriginalTerrainPixel(pixel);
}
