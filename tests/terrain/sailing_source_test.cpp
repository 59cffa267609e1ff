// The sailing source rebuilt from the demo tree's chunks through the real
// load and fill in the sailing palette's colours: each demo town's
// navigation node reads as water, and the ground under a chunk's land
// shows one of the merged land colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "demo_map_bits.h"
#include "demo_world.h"
#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "terrain/sailing_cells.h"
#include "terrain/terrain_source.h"
#include "terrain_fixture.h"

namespace {

class SailingSource : public TerrainTest {
 protected:
  void SetUp() override {
    TerrainTest::SetUp();
    ASSERT_TRUE(WriteDemoMapBits("."));
    ASSERT_EQ(rmdir("Data/MapBits"), 0);
    ASSERT_EQ(rename("data/mapbits", "Data/mapbits"), 0);
    PathMapReset();
    g_activeViewId = kViewSailing;
    g_worldRectLeft = g_worldRectTop = 0;
    g_worldRectRight = g_worldRectBottom = kSailingSourcePixels;
    MakeSource(Surface(kSailingSourcePixels, kSailingSourcePixels, g_terrainPaletteColors));
  }
  void TearDown() override {
    g_terrainSourceSurface->table->Unlock(g_terrainSourceSurface, nullptr);
    g_activeViewId = 0;
    TerrainTest::TearDown();
  }
  // Rebuilds the window around the point; the source pixel there.
  uint8_t PixelAt(DemoPoint point) {
    g_cameraOriginX = point.x;
    g_cameraOriginY = point.y;
    RecenterOriginalTerrainSourceWindow();
    memset(g_terrainSourceDesc.lpSurface, 0, static_cast<size_t>(g_terrainSourceDesc.lPitch) * g_terrainSourceDesc.dwHeight);
    RebuildSailingTerrainSourceSurface(g_worldRectLeft, g_worldRectTop, g_worldRectRight, g_worldRectBottom,
                                       g_terrainSourceLeft, g_terrainSourceTop);
    int32_t column = 0, row = 0;
    EXPECT_TRUE(WorldToTerrainCache(point.x, point.y, &column, &row, 0));
    return static_cast<const uint8_t*>(g_terrainSourceDesc.lpSurface)[row * g_terrainSourceDesc.lPitch + column];
  }
};

TEST_F(SailingSource, NodesAreWaterAndLandTakesAMergedColour) {
  const DemoWorld& world = TheDemoWorld();
  int32_t land = 0;
  for (const DemoTown& town : world.towns) {
    EXPECT_LT(PixelAt(world.nodes[town.node].at), kSailingWaterBelow) << "town " << int{town.town};
    uint8_t beach = PixelAt(town.beach);
    if (beach < kSailingWaterBelow) continue;
    ++land;
    const uint8_t merged[] = {40, 41, 64, 65, 88, 89, 104, 105};
    EXPECT_NE(std::find(std::begin(merged), std::end(merged), beach), std::end(merged)) << int{beach};
  }
  EXPECT_GT(land, 0) << "no beach reads as land in the sailing source";
}

}  // namespace
