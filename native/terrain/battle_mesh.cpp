// The battle terrain cache: the ring-linked node grid, the work pixels and
// the overview resources, made when the battle view opens and given back
// when it closes.
#include "terrain/battle_mesh.h"

#include <cstring>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "os/memory_dc.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"

uint8_t g_terrainBrushPaletteIndices[kTerrainOverviewBrushCount] = {99,  140, 122, 168, 33,  168, 3,   16, 153,
                                                                    235, 192, 235, 172, 176, 180, 184, 188};

namespace {

constexpr DWORD kCachePaletteFlags = 0x44;  // 8-bit, all 256 entries
constexpr DWORD kOverviewPixels = 140;

void LinkNodeGrid(OriginalTerrainNode* nodes, int32_t width, int32_t height) {
  for (int32_t i = 0; i < height; ++i)
    for (int32_t j = 0; j < width; ++j) {
      OriginalTerrainNode* node = &nodes[i * width + j];
      node->left = &nodes[i * width + (j == 0 ? width - 1 : j - 1)];
      node->right = &nodes[i * width + (j == width - 1 ? 0 : j + 1)];
      node->up = &nodes[(i == 0 ? height - 1 : i - 1) * width + j];
      node->down = &nodes[(i == height - 1 ? 0 : i + 1) * width + j];
    }
}

ShimPalette*& CachePalette() { return reinterpret_cast<ShimPalette*&>(g_terrainCachePalette); }
ShimSurface*& Overview(void** slot) { return reinterpret_cast<ShimSurface*&>(*slot); }

ShimSurface* CreateOverviewSurface(DrawFace* draw) {
  DDSURFACEDESC2 desc{};
  desc.dwSize = kSurfaceDescSize;
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.dwHeight = kOverviewPixels;
  desc.dwWidth = kOverviewPixels;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  ShimSurface* surface = nullptr;
  if (draw->table->CreateSurface(draw, &desc, &surface, nullptr) != S_OK || surface == nullptr) return nullptr;
  surface->table->SetPalette(surface, CachePalette());
  return surface;
}

void CreateOverviewResources() {
  DrawFace* draw = g_uiRenderContext != nullptr ? g_uiRenderContext->directDraw4 : nullptr;
  if (draw == nullptr) return;
  EnterOriginalSurfaceLock();
  if (draw->table->CreatePalette(draw, kCachePaletteFlags, reinterpret_cast<PALETTEENTRY*>(g_gamePaletteEntries),
                                 &CachePalette(), nullptr) == S_OK &&
      CachePalette() != nullptr) {
    Overview(&g_overviewSurface) = CreateOverviewSurface(draw);
    Overview(&g_overviewSpareSurface) = CreateOverviewSurface(draw);
  }
  LeaveOriginalSurfaceLock();
}

void CreateOverviewBrushes() {
  for (int32_t i = 0; i < kTerrainOverviewBrushCount; ++i)
    g_terrainOverviewBrushes[i] = CreateSolidBrush(g_gamePaletteEntries[g_terrainBrushPaletteIndices[i]] & 0xffffff);
}

template <typename Object>
void ReleaseObject(Object** slot) {
  if (*slot != nullptr) (*slot)->table->Release(*slot);
  *slot = nullptr;
}

}  // namespace

void InitializeBattleTerrainCache(int32_t width, int32_t height) {
  ReleaseBattleTerrainCache();
  if (width <= 0 || height <= 0) return;
  uint64_t size = uint64_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height) * sizeof(OriginalTerrainNode);
  auto bytes = static_cast<uint32_t>(size);
  if (size <= UINT32_MAX) g_terrainNodes = static_cast<OriginalTerrainNode*>(OriginalMalloc(bytes));
  g_terrainWorkPixels = static_cast<uint8_t*>(OriginalMalloc(kTerrainWorkWidth * kTerrainWorkHeight));
  // Mended: without the grid or the work pixels every user would walk from
  // a null origin; the cache stays empty instead.
  if (g_terrainNodes == nullptr || g_terrainWorkPixels == nullptr) {
    ReleaseBattleTerrainCache();
    return;
  }
  memset(g_terrainNodes, 0, bytes);
  LinkNodeGrid(g_terrainNodes, width, height);
  g_terrainOriginNode = g_terrainNodes;
  memset(g_terrainWorkPixels, 0, kTerrainWorkWidth * kTerrainWorkHeight);
  CreateOverviewResources();
  CreateOverviewBrushes();
}

void ReleaseBattleTerrainCache() {
  for (void*& brush : g_terrainOverviewBrushes) {
    if (brush != nullptr) DeleteObject(brush);
    brush = nullptr;
  }
  if (g_terrainNodes != nullptr) OriginalFree(g_terrainNodes);
  if (g_terrainWorkPixels != nullptr) OriginalFree(g_terrainWorkPixels);
  g_terrainNodes = nullptr;
  g_terrainWorkPixels = nullptr;
  g_terrainOriginNode = nullptr;
  ReleaseObject(&Overview(&g_overviewSurface));
  ReleaseObject(&Overview(&g_overviewSpareSurface));
  ReleaseObject(&CachePalette());
}
