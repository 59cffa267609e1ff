// The battle view's terrain set-up and release, run twice; the restore
// after a surface loss; and a golden battle ground frame of the demo's
// chunks around a demo coast point.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>

#include "demo_battle_texture.h"
#include "demo_map_bits.h"
#include "demo_world.h"
#include "gfx/display_context.h"
#include "gfx/golden_image.h"
#include "gfx/image_vars.h"
#include "hires/shadow_battle.h"
#include "platform/object_pool.h"
#include "runtime/image_vars.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "terrain/battle_terrain.h"
#include "terrain/terrain_queries.h"
#include "view_cache_fixture.h"

namespace {

class BattleTerrain : public ViewCacheTest {
 protected:
  void SetUp() override {
    ViewCacheTest::SetUp();
    g_terrainTexturePixels = nullptr;  // the set-up loads its own
    g_terrainTextureWidth = g_terrainTextureHeight = 0;
    ASSERT_TRUE(WriteDemoBattleTexture("."));
    context_.directDraw4 = draw_;
    g_uiRenderContext = &context_;
    g_directDrawDevice = draw_;
    g_activeViewId = kViewBattle;
  }
  void TearDown() override {
    ReleaseBattleScreenTerrain();
    if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
    g_terrainPalette = nullptr;
    g_uiRenderContext = nullptr;
    g_directDrawDevice = nullptr;
    g_overviewScale = 0;
    g_terrainOverviewDirty = 0;
    ViewCacheTest::TearDown();
  }
  DirectDrawContext context_{};
};

TEST_F(BattleTerrain, SetUpAndReleaseRunTwiceAndGiveEverythingBack) {
  uint64_t pool = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    InitializeBattleScreenTerrain();
    ASSERT_NE(g_terrainSourceSurface, nullptr);
    EXPECT_NE(g_terrainSourceDesc.lpSurface, nullptr) << "the source stays locked";
    EXPECT_EQ(g_terrainSourceDesc.dwWidth, 640u);
    EXPECT_EQ(g_worldRectRight, 640);
    EXPECT_EQ(g_worldRectBottom, 640);
    EXPECT_EQ(g_terrainTextureWidth, 384);
    EXPECT_EQ(g_terrainTextureHeight, 5632);
    ASSERT_NE(g_softwareFrameBuffer, nullptr);
    EXPECT_EQ(g_softwareFrameBuffer[kSoftwareFrameBufferWidth * kSoftwareFrameBufferHeight - 1], 0);
    EXPECT_EQ(g_overviewScale, 512);
    EXPECT_EQ(g_terrainOverviewDirty, 1);
    EXPECT_NE(g_terrainOriginNode, nullptr);
    EXPECT_NE(g_overviewSurface, nullptr);
    // The source shows the built-in battle palette.
    ShimPalette* palette = nullptr;
    ASSERT_EQ(g_terrainSourceSurface->table->GetPalette(g_terrainSourceSurface, &palette), 0);
    PALETTEENTRY entry{};
    palette->table->GetEntries(palette, 0, 64, 1, &entry);
    palette->table->Release(palette);
    EXPECT_EQ(entry.peRed | entry.peGreen << 8 | entry.peBlue << 16, g_gdiBaseColors[64] & 0xffffff);
    ReleaseBattleScreenTerrain();
    EXPECT_EQ(g_terrainSourceSurface, nullptr);
    EXPECT_EQ(g_terrainTexturePixels, nullptr);
    EXPECT_EQ(g_softwareFrameBuffer, nullptr);
    EXPECT_EQ(g_terrainNodes, nullptr);
    EXPECT_EQ(g_overviewSurface, nullptr);
    // Freed shim objects are reused by the next round of the same sizes.
    if (round == 0) pool = PlatformPoolUsed();
    if (round == 1) {
      EXPECT_EQ(PlatformPoolUsed(), pool);
    }
  }
}

TEST_F(BattleTerrain, RestoreAfterALossKeepsTheOverviewDirtyAndNudgesTheCamera) {
  InitializeBattleScreenTerrain();
  g_terrainOverviewDirty = 0;
  CameraAt(500000, 400000);
  RestoreBattleTerrainSurfaces(nullptr);
  EXPECT_EQ(g_terrainOverviewDirty, 1);
  EXPECT_EQ(g_cameraOriginX, 499999);
  EXPECT_EQ(g_cameraOriginY, 400000);
}

// The battle viewport's 28 strips, as its renderer lays them out.
void RenderGroundStrips() {
  OriginalTerrainNode* row = OriginalTerrainRecordAt_00479590(g_cameraOriginX, g_cameraOriginY);
  ASSERT_NE(row, nullptr);
  row = row->up;
  g_terrainStripX = -((g_cameraOriginX >> 4) & 63);
  g_terrainStripYFixed8 = (-(g_cameraOriginY & 0x3e0) - 1024) * 8;
  for (int strip = 0; strip < 28; ++strip, row = row->down) {
    g_terrainStripNode = row;
    g_terrainStripWork = g_terrainWorkPixels + strip * kTerrainTileWidth;
    ShadowRenderOriginalTerrainStrip();
    g_terrainStripYFixed8 += 8192;
  }
  g_terrainStripWork = nullptr;
}

TEST_F(BattleTerrain, GroundFrameAroundADemoCoastMatchesItsGolden) {
  ASSERT_TRUE(WriteDemoMapBits("."));
  ASSERT_EQ(rmdir("Data/MapBits"), 0);
  ASSERT_EQ(rename("data/mapbits", "Data/mapbits"), 0);
  PathMapReset();
  InitializeBattleScreenTerrain();
  ASSERT_NE(g_terrainTexturePixels, nullptr);
  // The view's middle on the coast north of the first town's island corner.
  const DemoPoint corner = TheDemoWorld().towns[0].position;
  CameraAt(corner.x - 4800, corner.y - 35000);
  OriginalSrand(2024);
  UpdateWorldViewCaches(1);
  RenderGroundStrips();
  std::vector<uint8_t> frame(g_softwareFrameBuffer,
                             g_softwareFrameBuffer + kSoftwareFrameBufferWidth * kSoftwareFrameBufferHeight);
  std::set<uint8_t> shown(frame.begin(), frame.end());
  EXPECT_GT(shown.size(), 8u) << "water and land must both show";
  ExpectGoldenImage("battle_ground", kSoftwareFrameBufferWidth, kSoftwareFrameBufferHeight, frame);
}

}  // namespace
