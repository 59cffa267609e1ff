#include "shell/translucency_table.h"

#include <cstring>

#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "shell/image_vars.h"

namespace {

uint32_t AverageColour(const PALETTEENTRY& a, const PALETTEENTRY& b) {
  uint32_t red = (a.peRed + b.peRed) / 2u, green = (a.peGreen + b.peGreen) / 2u, blue = (a.peBlue + b.peBlue) / 2u;
  return red | green << 8 | blue << 16;
}

// Loads the cached table; a file of any other length is refused, so that
// no reader indexes past its end.
uint8_t* LoadCachedTable(const char* path) {
  uint32_t size = 0;
  uint8_t* table = LoadWholeFile(path, &size);
  if (table == nullptr || size == kTranslucencyTableBytes) return table;
  // Mended: a short or long file is rebuilt instead of being indexed as 64 KB.
  ReferenceLog("palette: %s holds %lu bytes, not %lu; rebuilt", path, size, kTranslucencyTableBytes);
  OriginalFree(table);
  return nullptr;
}

}  // namespace

uint8_t* BuildAveragePaletteLookupTable(const PALETTEENTRY* palette) {
  auto* table = static_cast<uint8_t*>(OriginalMalloc(kTranslucencyTableBytes));
  if (table == nullptr) return nullptr;
  if (palette == nullptr) {
    memset(table, 0, kTranslucencyTableBytes);
    return table;
  }
  // The average is symmetric: each pair is looked up once.
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t b = a; b < 256; ++b) {
      uint8_t nearest = NearestPaletteIndex(palette, AverageColour(palette[a], palette[b]));
      table[a * 256 + b] = nearest;
      table[b * 256 + a] = nearest;
    }
  return table;
}

void LoadOrBuildTransparencyLookupTable(const char* path, const PALETTEENTRY* palette) {
  if (g_transparencyRemapTable != nullptr) OriginalFree(g_transparencyRemapTable);
  g_transparencyRemapTable = nullptr;
  uint8_t* table = LoadCachedTable(path);
  if (table == nullptr) {
    table = BuildAveragePaletteLookupTable(palette);
    // A failed write only costs the next start the same build.
    if (table != nullptr) WriteAllocatedBufferToFile(path, table);
  }
  g_transparencyRemapTable = table;
  if (g_uiRenderContext != nullptr) g_uiRenderContext->blendTable = table;
}
