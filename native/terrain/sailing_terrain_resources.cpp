// The sailing view's terrain resources: the source surface and its
// palette, the tile atlases and the water texture.
#include "terrain/sailing_terrain_resources.h"

#include "gfx/bitmap.h"
#include "gfx/display_context.h"
#include "hires/shadow_bitmap.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "terrain/battle_colours.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"

const char* g_terrainAtlasNames[kTerrainAtlasCount] = {
    "tiles/d4-d5.bmp",   "tiles/d3-d5.bmp",   "tiles/d3-d4.bmp",   "tiles/d2-d5.bmp",   "tiles/d2-d4.bmp",
    "tiles/d2-d3.bmp",   "tiles/d1-d5.bmp",   "tiles/d1-d4.bmp",   "tiles/d1-d3.bmp",   "tiles/d1-d2.bmp",
    "tiles/sea125.bmp",  "tiles/sea135.bmp",  "tiles/sea145.bmp",  "tiles/sea235.bmp",  "tiles/sea245.bmp",
    "tiles/j-sd1.bmp",   "tiles/j-sd5.bmp",   "tiles/j-c-sd1.bmp", "tiles/j-c-sd5.bmp", "tiles/g-c-sd1.bmp",
    "tiles/g-c-sd5.bmp", "tiles/g-j.bmp",     "tiles/m-sd1.bmp",   "tiles/m-c-sd1.bmp", "tiles/m-c-sd5.bmp",
    "tiles/d-c-sd1.bmp", "tiles/d-c-sd5.bmp", "tiles/m-d.bmp",     "tiles/m-g.bmp",     "tiles/j-m.bmp",
};

namespace {

constexpr DWORD kPaletteFlags = DDPCAPS_8BIT | DDPCAPS_ALLOW256;
constexpr size_t kAtlasPathCapacity = 260;

// Each land ramp of the sailing palette shows one or two base colours:
// the sailing entries first to last take the base colour of index base.
struct PaletteMerge {
  int32_t first, last, base;
};
// first, last, base colour
constexpr PaletteMerge kMerges[] = {
    {40, 40, 40},    {48, 48, 40},    {56, 56, 40},    {41, 47, 41},    {49, 55, 41},   {57, 63, 41}, {64, 64, 64},
    {72, 72, 64},    {65, 71, 65},    {73, 79, 65},    {88, 88, 88},    {96, 96, 88},   {89, 95, 89}, {97, 103, 89},
    {104, 104, 104}, {112, 112, 104}, {105, 111, 105}, {113, 119, 105}, {120, 135, 64},
};
constexpr int32_t kSailingOwnColours = 40;  // entries 0 to 39 keep their base colour

void FillSailingPaletteColours() {
  for (int32_t i = 0; i < kSailingOwnColours; ++i) g_terrainPaletteColors[i] = g_gdiBaseColors[i];
  for (const PaletteMerge& merge : kMerges)
    for (int32_t i = merge.first; i <= merge.last; ++i) g_terrainPaletteColors[i] = g_gdiBaseColors[merge.base];
}

void LoadAtlas(int32_t index) {
  char path[kAtlasPathCapacity];
  int length = OriginalSnprintf(path, sizeof path, "%s%s", kTerrainAtlasDirectory, g_terrainAtlasNames[index]);
  // Mended: a path cut short by its buffer names another file; refused.
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
    ReferenceLog("sailing: tile atlas %d refused: its path is too long", index);
    return;
  }
  ShimSurface*& slot = g_terrainAtlases[index];
  if (!ShadowLoad8BitBmpSurface(path, &slot, nullptr, nullptr, nullptr)) return;
  DDCOLORKEY key = {0, 0};
  slot->table->SetColorKey(slot, DDCKEY_SRCBLT, &key);
}

}  // namespace

uint32_t PackPaletteEntry(uint32_t red, uint32_t green, uint32_t blue) {
  return (red & 0xff) | (green & 0xff) << 8 | (blue & 0xff) << 16;
}

bool ReplaceOriginalTerrainPalette(const uint32_t* colours, uint32_t* entries, ShimSurface* surface) {
  for (int32_t i = 0; i < 256; ++i) entries[i] = PackPaletteEntry(colours[i], colours[i] >> 8, colours[i] >> 16);
  DrawFace* device = g_directDrawDevice;
  EnterOriginalSurfaceLock();
  if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
  g_terrainPalette = nullptr;
  ShimPalette* palette = nullptr;
  bool created = device != nullptr &&
                 device->table->CreatePalette(device, kPaletteFlags, reinterpret_cast<PALETTEENTRY*>(entries), &palette,
                                              nullptr) == S_OK &&
                 palette != nullptr;
  if (created) {
    g_terrainPalette = palette;
    if (surface != nullptr) surface->table->SetPalette(surface, palette);
  }
  LeaveOriginalSurfaceLock();
  return created;
}

bool BuildAndAttachSailingTerrainPalette(ShimSurface* surface) {
  InitializeHardcodedColorTable();
  FillSailingPaletteColours();
  return ReplaceOriginalTerrainPalette(g_terrainPaletteColors, g_terrainPaletteEntries, surface);
}

void InitializeSailingTerrainResources(int32_t width, int32_t height) {
  CreateOriginalTerrainSourceSurface(width, height);
  BuildAndAttachSailingTerrainPalette(g_terrainSourceSurface);
  EnterOriginalSurfaceLock();
  for (int32_t i = 0; i < kTerrainAtlasCount; ++i) LoadAtlas(i);
  LeaveOriginalSurfaceLock();
}

void ReleaseSailingTerrainResources() {
  ReleaseOriginalTerrainSourceSurface();
  EnterOriginalSurfaceLock();
  for (ShimSurface*& atlas : g_terrainAtlases) {
    if (atlas != nullptr) atlas->table->Release(atlas);
    atlas = nullptr;
  }
  LeaveOriginalSurfaceLock();
}

bool LoadSailingWaterTexture(const char* path) {
  ReleaseSailingWaterTexture();
  uint32_t width = 0, rows = 0;
  uint8_t* pixels = LoadOriginalBitmapPixels(path, nullptr, &width, &rows);
  if (pixels == nullptr) return false;
  // Mended: the base reads 16 rows of 128 pixels; a smaller texture would
  // be read past its end, so it is refused and the cells show their tiles.
  if (width < kSailingWaterTextureWidth || rows < kSailingWaterTextureRows) {
    ReferenceLog("sailing: water texture %s refused: %lux%lu pixels, at least %lux%lu needed", path, width, rows,
                 kSailingWaterTextureWidth, kSailingWaterTextureRows);
    OriginalFree(pixels);
    return false;
  }
  g_terrainTexturePixels = pixels;
  return true;
}

void ReleaseSailingWaterTexture() {
  OriginalFree(g_terrainTexturePixels);
  g_terrainTexturePixels = nullptr;
}
