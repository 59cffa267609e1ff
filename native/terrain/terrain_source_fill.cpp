// Filling a terrain source surface from the chunks around its window.
#include "gfx/display_context.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "terrain/terrain_source.h"

namespace {

constexpr DWORD kSourceLockFlags = 0x801;  // wait, no system lock

}  // namespace

bool RedrawOriginalTerrainSource(const RECT* clip, int32_t mode, int32_t windowLeft, int32_t windowTop,
                                 const uint32_t* colours) {
  LoadMapBitChunksAroundPoint(windowLeft, windowTop);
  ShimSurface* source = g_terrainSourceSurface;
  if (source == nullptr) return false;
  EnterOriginalSurfaceLock();
  source->table->Unlock(source, nullptr);
  LeaveOriginalSurfaceLock();
  DrawLoadedMapBitsToSurface(source, clip, mode, windowLeft, windowTop, colours);
  EnterOriginalSurfaceLock();
  g_terrainSourceDesc = {};
  g_terrainSourceDesc.dwSize = sizeof g_terrainSourceDesc;
  HRESULT locked = source->table->Lock(source, nullptr, &g_terrainSourceDesc, kSourceLockFlags, nullptr);
  LeaveOriginalSurfaceLock();
  return locked == S_OK;
}
