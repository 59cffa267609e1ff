// Composing a sailing cell into the cache: the shaded water base, then the
// keyed tile; and the sailing source rebuild.
#include "terrain/sailing_cells.h"

#include "gfx/display_context.h"
#include "hires/shadow_sailing.h"
#include "platform/replay/recorded_hooks.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"

DDSURFACEDESC2 g_sailingCacheSurfaceDesc;

namespace {

constexpr DWORD kCacheLockFlags = 0x1;  // wait
constexpr int32_t kSailingDrawMode = 2;
constexpr uint32_t kTextureColumnMask = 0x70;  // one of the texture's eight 16-pixel columns

bool LockCache(ShimSurface* cache) {
  g_sailingCacheSurfaceDesc = {};
  g_sailingCacheSurfaceDesc.dwSize = kSurfaceDescSize;
  return cache->table->Lock(cache, nullptr, &g_sailingCacheSurfaceDesc, kCacheLockFlags, nullptr) == S_OK;
}

void ComposeBase(ShimSurface* cache, int32_t cacheX, int32_t cacheY) {
  g_terrainCacheX = cacheX;
  g_terrainCacheY = cacheY;
  EnterOriginalSurfaceLock();
  if (LockCache(cache)) {
    ShadowRasterizeSailingTerrainCellBase();
    cache->table->Unlock(cache, nullptr);
  }
  LeaveOriginalSurfaceLock();
}

void BlitTile(ShimSurface* cache, SailingTileChoice tile, int32_t cacheX, int32_t cacheY) {
  int32_t atlas = g_selectedTerrainAtlas;
  if (atlas < 0 || atlas >= kTerrainAtlasCount || g_terrainAtlases[atlas] == nullptr) return;
  RECT from = {kSailingCellPixels * tile.column, kSailingCellPixels * tile.row,
               kSailingCellPixels * (tile.column + 1), kSailingCellPixels * (tile.row + 1)};
  EnterOriginalSurfaceLock();
  cache->table->BltFast(cache, static_cast<DWORD>(cacheX), static_cast<DWORD>(cacheY), g_terrainAtlases[atlas],
                        &from, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
  LeaveOriginalSurfaceLock();
}

// The cell's 16 x 16 pixels inside the locked cache.
bool CellInsideCache(const DDSURFACEDESC2* cache, int32_t x, int32_t y) {
  return cache->lpSurface != nullptr && x >= 0 && y >= 0 && x + kSailingCellPixels <= static_cast<int32_t>(cache->dwWidth) &&
         y + kSailingCellPixels <= static_cast<int32_t>(cache->dwHeight);
}

}  // namespace

void ComposeSailingTerrainCell(ShimSurface* cache, int32_t sourceX, int32_t sourceY, int32_t cacheX,
                               int32_t cacheY) {
  // Mended: a source surface that was never created composes nothing
  // rather than reading through an empty description.
  if (cache == nullptr || g_terrainSourceSurface == nullptr || g_terrainSourceDesc.lpSurface == nullptr) return;
  SailingTileChoice tile = {kSailingTileNone, kSailingTileNone};
  constexpr int32_t kReference = kSailingCellPixels / 2;
  if (SelectSailingTerrainCell(&g_terrainSourceDesc, &tile, sourceX + kReference, sourceY + kReference))
    ComposeBase(cache, cacheX, cacheY);
  if (tile.column >= 0) BlitTile(cache, tile, cacheX, cacheY);
}

void RasterizeSailingTerrainCellBase() {
  // Mended: without the water texture or the fade table (both refused when
  // short) the cell keeps its tile only instead of reading a null table.
  const uint8_t* texture = g_terrainTexturePixels;
  const uint8_t* fade = g_terrainShadeTable;
  const DDSURFACEDESC2* cache = &g_sailingCacheSurfaceDesc;
  if (texture == nullptr || fade == nullptr || !CellInsideCache(cache, g_terrainCacheX, g_terrainCacheY)) return;
  const uint8_t* shades = g_sailingCellShades;
  int32_t left = shades[kCornerNW] * 256, right = shades[kCornerNE] * 256;
  int32_t leftStep = (shades[kCornerSW] * 256 - left) >> 4, rightStep = (shades[kCornerSE] * 256 - right) >> 4;
  texture += static_cast<uint32_t>(RuntimeReadTimestampCounter()) & kTextureColumnMask;
  uint8_t* out = static_cast<uint8_t*>(cache->lpSurface) + static_cast<int64_t>(g_terrainCacheY) * cache->lPitch +
                 g_terrainCacheX;
  for (int32_t row = 0; row < kSailingCellPixels; ++row) {
    auto t = static_cast<uint16_t>(left);
    auto dt = static_cast<uint16_t>((right - left) >> 4);
    for (int32_t k = 0; k < kSailingCellPixels; ++k) {
      out[k] = fade[texture[k] * 256 + (t >> 8)];
      t = static_cast<uint16_t>(t + dt);
    }
    left += leftStep;
    right += rightStep;
    texture += kSailingWaterTextureWidth;
    out += cache->lPitch;
  }
}

void RebuildSailingTerrainSourceSurface(int32_t clipLeft, int32_t clipTop, int32_t clipRight, int32_t clipBottom,
                                        int32_t windowLeft, int32_t windowTop) {
  const RECT clip = {clipLeft, clipTop, clipRight, clipBottom};
  RedrawOriginalTerrainSource(&clip, kSailingDrawMode, windowLeft, windowTop, g_terrainPaletteColors);
}
