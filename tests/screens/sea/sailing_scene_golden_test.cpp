// The sailing scene over the demo tree: the view loaded from the demo
// sailing files, the terrain cache composed around the first demo town's
// coast at a fixed camera, sea sparkles and animations spawned by a seeded
// generator at a fixed counter, the ships and the scenery queued and drawn
// into the sea area, compared with a golden image.
#include <vector>

#include "demo_map_bits.h"
#include "demo_sailing_terrain.h"
#include "demo_sailing_view.h"
#include "demo_world.h"
#include "gfx/golden_image.h"
#include "runtime/random.h"
#include "sailing_view_fixture.h"
#include "terrain/map_bits.h"
#include "terrain/sailing_cells.h"
#include "terrain/terrain_source.h"
#include "entity/draw_queue.h"
#include "fixtures/test_surfaces.h"
#include "gfx/control_geometry.h"
#include "shell/heading_tables.h"
#include "terrain/image_vars.h"

namespace {

class SailingSceneGolden : public SailingViewTest {
 protected:
  void SetUp() override {
    SailingViewTest::SetUp();
    ASSERT_TRUE(WriteDemoMapBits("."));
    ASSERT_TRUE(WriteDemoSailingTerrain("."));
    ASSERT_TRUE(WriteDemoSailingView("."));
    PathMapReset();
    for (MapBitsChunk*& chunk : g_mapBitsChunk) {
      chunk = static_cast<MapBitsChunk*>(OriginalMalloc(sizeof(MapBitsChunk)));
      *chunk = MapBitsChunk{};
    }
    for (int32_t& id : g_mapChunkCachedIds) id = -1;
    g_terrainShadeTable = LoadOriginalTerrainShadeTable(kTerrainShadeTablePath);
  }
  void TearDown() override {
    if (g_teardownViewCallback == TeardownSailingView) TeardownSailingView(nullptr);
    g_teardownViewCallback = nullptr;
    for (MapBitsChunk*& chunk : g_mapBitsChunk) {
      ReleaseMapBitsChunk(chunk);
      OriginalFree(chunk);
      chunk = nullptr;
    }
    OriginalFree(g_terrainShadeTable);
    g_terrainShadeTable = nullptr;
    SailingViewTest::TearDown();
  }
};

TEST_F(SailingSceneGolden, TheSceneAtAFixedCameraMatchesTheGoldenImage) {
  const DemoTown& town = TheDemoWorld().towns[0];
  g_townRecords[town.town].population = 800;
  g_townRecords[town.town].worldX = town.position.x, g_townRecords[town.town].worldY = town.position.y;
  OriginalSrand(1234);
  flagship_->header.x = static_cast<uint32_t>(town.position.x + 100000);
  flagship_->header.y = static_cast<uint32_t>(town.position.y - 250000);
  flagship_->header.heading = 40;
  OriginalShip* other = Fleet(1, 2, 0);
  other->header.x = static_cast<uint32_t>(town.position.x + 250000), other->header.y = flagship_->header.y;
  Load();

  // The caches around the camera, as the world view's cache update builds them.
  g_cameraOriginX = town.position.x - 280 * 2560;
  g_cameraOriginY = town.position.y - 280 * 2560;
  RecenterOriginalTerrainSourceWindow();
  RebuildSailingTerrainSourceSurface(0, 0, 1200, 1200, g_terrainSourceLeft, g_terrainSourceTop);
  int32_t column = 0, row = 0;
  WorldToTerrainCache(g_cameraOriginX, g_cameraOriginY, &column, &row, 1);
  for (int32_t j = 0; j < 37; ++j)
    for (int32_t i = 0; i < 37; ++i)
      ComposeSailingTerrainCell(g_sailingCacheSurface, column - 16 + 16 * i, row - 16 + 16 * j, 16 * i, 16 * j);

  og_pack_g_currentEntityCadence = 64;
  for (int i = 0; i < 60; ++i) CreateOriginalSailingPixelEffect();
  for (int i = 0; i < 12; ++i) CreateOriginalSailingAnimationEffect();
  ASSERT_GT(g_entityClassSlots[kEffectClass].count, 0u);
  ASSERT_GT(g_entityClassSlots[kSceneryClass].count, 0u) << "the demo scenery";

  g_activeSimState = kSimStopped;  // queue what is there, move nothing
  ResetOriginalViewQueueCount(&og_ext_g_interactiveDrawQueue);
  ResetOriginalViewQueueCount(&og_ext_g_backgroundDrawQueue);
  UpdateSailingView(nullptr);
  RECT sea{};
  ASSERT_TRUE(ResolveOriginalControlRectangle(g_viewportNode, &sea));
  RenderSailingScene(g_viewportNode, &g_drawClipRect, &sea);

  std::vector<uint8_t> back = TestSurfacePixels(g_backBufferSurface);
  std::vector<uint8_t> area;
  for (int32_t y = sea.top; y <= sea.bottom; ++y)
    for (int32_t x = sea.left; x <= sea.right; ++x) area.push_back(back[static_cast<size_t>(y) * 800 + x]);
  ExpectGoldenFile("sailing_scene", sea.right - sea.left + 1, sea.bottom - sea.top + 1, 1, area, sea.left, sea.top);
}

}  // namespace
