// The demo tree's sailing terrain end to end: its fade table, water texture
// and 30 atlases load through the game's loaders, and a whole cache of
// 37 x 37 cells composed around a demo town's coast from the demo chunks leaves no
// pixel unwritten, showing both the shaded sea and the land tiles.
#include "demo_sailing_terrain.h"

#include <sys/stat.h>

#include <algorithm>

#include "demo_map_bits.h"
#include "demo_world.h"
#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "sailing_fixture.h"
#include "screens/sea/image_vars.h"
#include "shell/heading_tables.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "terrain/sailing_terrain_resources.h"

namespace {

constexpr uint8_t kUnwritten = 255;

class DemoSailingTerrain : public SailingTest {
 protected:
  void SetUp() override {
    SailingTest::SetUp();
    ASSERT_TRUE(WriteDemoMapBits("."));
    ASSERT_TRUE(WriteDemoSailingTerrain("."));
    PathMapReset();
    for (MapBitsChunk*& chunk : g_mapBitsChunk) {
      chunk = static_cast<MapBitsChunk*>(OriginalMalloc(sizeof(MapBitsChunk)));
      *chunk = MapBitsChunk{};
    }
    for (int32_t& id : g_mapChunkCachedIds) id = -1;
    g_activeViewId = kViewSailing;
  }
  void TearDown() override {
    ReleaseSailingTerrainResources();
    ReleaseSailingWaterTexture();
    OriginalFree(g_terrainShadeTable);
    g_terrainShadeTable = nullptr;
    for (MapBitsChunk*& chunk : g_mapBitsChunk) {
      ReleaseMapBitsChunk(chunk);
      OriginalFree(chunk);
      chunk = nullptr;
    }
    if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
    g_terrainPalette = nullptr;
    g_activeViewId = 0;
    SailingTest::TearDown();
  }
};

TEST_F(DemoSailingTerrain, WholeCacheAroundATownIsComposed) {
  g_terrainShadeTable = LoadOriginalTerrainShadeTable(kTerrainShadeTablePath);
  ASSERT_NE(g_terrainShadeTable, nullptr);
  ASSERT_TRUE(LoadSailingWaterTexture(kSailingWaterTexturePath));
  InitializeSailingTerrainResources(1200, 1200);
  for (int32_t i = 0; i < kTerrainAtlasCount; ++i) ASSERT_NE(g_terrainAtlases[i], nullptr) << i;

  const DemoWorld& world = TheDemoWorld();
  // The town's coast in the middle of the cache.
  DemoPoint town = world.towns[0].position;
  g_cameraOriginX = town.x - 296 * 2560;
  g_cameraOriginY = town.y - 296 * 2560;
  RecenterOriginalTerrainSourceWindow();
  RebuildSailingTerrainSourceSurface(0, 0, 1200, 1200, g_terrainSourceLeft, g_terrainSourceTop);
  int32_t column = 0, row = 0;
  WorldToTerrainCache(g_cameraOriginX, g_cameraOriginY, &column, &row, 1);

  ShimSurface* cache = Surface(592, 592);
  Paint(cache, [](int32_t, int32_t) { return kUnwritten; });
  for (int32_t j = 0; j < 37; ++j)
    for (int32_t i = 0; i < 37; ++i) ComposeSailingTerrainCell(cache, column - 16 + 16 * i, row - 16 + 16 * j, 16 * i, 16 * j);
  std::vector<uint8_t> pixels = Pixels(cache);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kUnwritten), 0);
  // The sea band of the demo palette, and the land tones.
  EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p >= 16 && p < 76; }), 0);
  EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p >= 100; }), 0);
  cache->table->Release(cache);
}

}  // namespace
