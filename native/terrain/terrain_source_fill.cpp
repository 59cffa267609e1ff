// Filling a terrain source surface from the chunks around its window.
#include <cstring>

#include "gfx/display_context.h"
#include "shell/image_vars.h"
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

void CreateOriginalTerrainSourceSurface(int32_t width, int32_t height) {
  DrawFace* device = g_directDrawDevice;
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
  desc.dwWidth = static_cast<DWORD>(width);
  desc.dwHeight = static_cast<DWORD>(height);
  EnterOriginalSurfaceLock();
  ShimSurface* source = nullptr;
  if (device != nullptr && device->table->CreateSurface(device, &desc, &source, nullptr) == S_OK && source != nullptr) {
    g_terrainSourceSurface = source;
    g_terrainSourceDesc = {};
    g_terrainSourceDesc.dwSize = kSurfaceDescSize;
    source->table->Lock(source, nullptr, &g_terrainSourceDesc, kSourceLockFlags, nullptr);
  }
  LeaveOriginalSurfaceLock();
}

void ReleaseOriginalTerrainSourceSurface() {
  EnterOriginalSurfaceLock();
  if (ShimSurface* source = g_terrainSourceSurface) {
    source->table->Unlock(source, nullptr);
    source->table->Release(source);
  }
  g_terrainSourceSurface = nullptr;
  g_terrainSourceDesc = {};
  LeaveOriginalSurfaceLock();
}

void RecenterAndClearOriginalTerrainSource() {
  EnterOriginalSurfaceLock();
  RecenterOriginalTerrainSourceWindow();
  if (g_terrainSourceDesc.lpSurface != nullptr)
    memset(g_terrainSourceDesc.lpSurface, 0,
           static_cast<size_t>(g_terrainSourceDesc.dwHeight) * static_cast<size_t>(g_terrainSourceDesc.lPitch));
  LeaveOriginalSurfaceLock();
}
