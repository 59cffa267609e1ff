// The sailing terrain's bitmaps from outside: the input is loaded as the
// water texture and as the tile atlas the cell fallback draws from, then
// one cell near water is composed with both into a small cache: a texture
// too small is refused, and a tile beyond a small atlas is never copied.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fixtures/bmp_writer.h"
#include "fixtures/sailing_terrain_writer.h"
#include "runtime/path_map.h"
#include "runtime/random.h"
#include "scratch.h"
#include "screens/sea/image_vars.h"
#include "seed.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/sailing_terrain_resources.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  auto ramp = [](int32_t x, int32_t y) { return static_cast<uint8_t>(x + y); };
  const std::vector<uint8_t> seeds[] = {WriteBmp(SailingBitmapSpec(128, 16, ramp)),
                                        WriteBmp(SailingTileAtlasSpec(4, 2, ramp)),
                                        WriteBmp(SailingBitmapSpec(130, 17, ramp))};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "bmp", bytes.data(), bytes.size());
}

namespace {

constexpr const char* kFolders[] = {"gfx", "gfx/ss", "gfx/ss/tiles", nullptr};

ShimSurface* Cache() {
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = desc.dwHeight = 32;
  ShimSurface* s = nullptr;
  g_directDrawDevice->table->CreateSurface(g_directDrawDevice, &desc, &s, nullptr);
  return s;
}

void Write(const char* path, const uint8_t* data, size_t size) {
  if (FILE* out = fopen(path, "wb")) {
    fwrite(data, 1, size, out);
    fclose(out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_sailing_terrain_fuzz", kFolders);
  static std::vector<uint8_t> fade = WriteSailingFadeTable([](int32_t c, int32_t s) { return static_cast<uint8_t>(c ^ s); });
  if (!scratch.Entered()) return 0;
  g_directDrawDevice = SmFuzzGraphicsDevice();
  PathMapReset();
  Write(kSailingWaterTexturePath, data, size);
  Write("gfx/ss/tiles/j-sd1.bmp", data, size);
  LoadSailingWaterTexture(kSailingWaterTexturePath);
  // A source of sand of no pair with water on the ring's left: the
  // fallback tile of atlas 15 over a base.
  InitializeSailingTerrainResources(48, 48);
  ShimSurface* cache = Cache();
  if (g_terrainSourceDesc.lpSurface != nullptr && cache != nullptr) {
    auto* source = static_cast<uint8_t*>(g_terrainSourceDesc.lpSurface);
    for (int32_t y = 0; y < 48; ++y)
      memset(source + y * g_terrainSourceDesc.lPitch, 105, 48);
    source[(16 + 6) * g_terrainSourceDesc.lPitch + 16 + 4] = 3;
    g_terrainShadeTable = fade.data();
    g_holdrand = static_cast<uint32_t>(size);
    ComposeSailingTerrainCell(cache, 8, 8, 8, 8);
    g_terrainShadeTable = nullptr;
  }
  if (cache != nullptr) cache->table->Release(cache);
  ReleaseSailingTerrainResources();
  ReleaseSailingWaterTexture();
  return 0;
}
