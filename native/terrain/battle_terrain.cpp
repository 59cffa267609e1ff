// The battle view's terrain set-up, restore and release.
#include "terrain/battle_terrain.h"

#include <cstring>

#include "entity/image_vars.h"
#include "gfx/bitmap.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"
#include "terrain/battle_colours.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"
#include "terrain/view_caches.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kFrameBufferBytes = kSoftwareFrameBufferWidth * kSoftwareFrameBufferHeight;

void LoadBattleTexture() {
  uint32_t width = 0, height = 0;
  g_terrainTexturePixels = LoadOriginalBitmapPixels(kBattleTexturePath, nullptr, &width, &height);
  g_terrainTextureWidth = g_terrainTexturePixels != nullptr ? static_cast<int32_t>(width) : 0;
  g_terrainTextureHeight = g_terrainTexturePixels != nullptr ? static_cast<int32_t>(height) : 0;
}

void RestoreSurface(void* slot) {
  if (auto* surface = static_cast<ShimSurface*>(slot)) surface->table->Restore(surface);
}

}  // namespace

void InitializeBattleScreenTerrain() {
  ReleaseBattleScreenTerrain();
  CreateOriginalTerrainSourceSurface(kBattleSourcePixels, kBattleSourcePixels);
  g_worldRectLeft = g_worldRectTop = 0;
  g_worldRectRight = g_worldRectBottom = kBattleSourcePixels;
  InitializeHardcodedColorTable();
  EnterOriginalSurfaceLock();
  BuildAndAttachHardcodedPalette(g_terrainSourceSurface);
  LeaveOriginalSurfaceLock();
  LoadBattleTexture();
  g_softwareFrameBuffer = static_cast<uint8_t*>(OriginalMalloc(kFrameBufferBytes));
  if (g_softwareFrameBuffer != nullptr) memset(g_softwareFrameBuffer, 0, kFrameBufferBytes);
  g_overviewScale = kBattleOverviewScale;
  InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
  g_terrainOverviewDirty = 1;
}

int RestoreBattleTerrainSurfaces(void*) {
  EnterOriginalSurfaceLock();
  RestoreSurface(g_overviewSurface);
  RestoreSurface(g_overviewSpareSurface);
  LeaveOriginalSurfaceLock();
  g_terrainOverviewDirty = 1;
  --g_cameraOriginX;
  return 1;
}

void UpdateBattleScreenTerrainWaves() {
  if ((g_presentationFlags & kPresentationDetailMedium) == 0) return;
  uint32_t wind = og_alias_g_activeWindCells[0];
  uint32_t phase = (wind & ~0xffu) | ((wind >> 8) & 0xff);
  UpdateOriginalTerrainWaves(static_cast<int32_t>(phase), static_cast<int32_t>(wind & 255) / 48 + 3);
}

// Mended: besides the cache and the texture, the source surface and the
// frame buffer the set-up made are given back too; a second battle would
// otherwise leak them.
void ReleaseBattleScreenTerrain() {
  ReleaseBattleTerrainCache();
  OriginalFree(g_terrainTexturePixels);
  g_terrainTexturePixels = nullptr;
  g_terrainTextureWidth = g_terrainTextureHeight = 0;
  ReleaseOriginalTerrainSourceSurface();
  OriginalFree(g_softwareFrameBuffer);
  g_softwareFrameBuffer = nullptr;
}
