// The demo tree's chunks through the real load and fill: each demo town's
// beach reads as ground and its navigation node as water in the battle
// source rebuilt around it, the nodes are water and the land shows merged
// land colours in the sailing source, and the revised chunk loads from its
// year on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "demo_map_bits.h"
#include "demo_world.h"
#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "terrain/map_bits.h"
#include "terrain/sailing_cells.h"
#include "terrain/terrain_source.h"
#include "terrain_fixture.h"

namespace {

class DemoMapBits : public TerrainTest {
 protected:
  void SetUp() override {
    TerrainTest::SetUp();
    // The demo spells the folder "data/mapbits"; here it goes beside the
    // scratch tree's "Data", still in the demo's case.
    ASSERT_TRUE(WriteDemoMapBits("."));
    ASSERT_EQ(rmdir("Data/MapBits"), 0);
    ASSERT_EQ(rename("data/mapbits", "Data/mapbits"), 0);
    PathMapReset();
    g_activeViewId = kViewBattle;
    g_worldRectLeft = g_worldRectTop = 0;
    g_worldRectRight = g_worldRectBottom = kBattleSourcePixels;
    MakeSource(Surface(kBattleSourcePixels, kBattleSourcePixels, g_gdiBaseColors));
  }
  void TearDown() override {
    g_terrainSourceSurface->table->Unlock(g_terrainSourceSurface, nullptr);
    g_activeViewId = 0;
    TerrainTest::TearDown();
  }
  // The source becomes the sailing view's, in the sailing palette.
  void UseSailingView() {
    g_terrainSourceSurface->table->Unlock(g_terrainSourceSurface, nullptr);
    g_activeViewId = kViewSailing;
    g_worldRectRight = g_worldRectBottom = kSailingSourcePixels;
    MakeSource(Surface(kSailingSourcePixels, kSailingSourcePixels, g_terrainPaletteColors));
  }
  // The sailing source pixel at the point after a rebuild of the window
  // around it.
  uint8_t SailingPixelAt(DemoPoint point) {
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
  // The class at the point after a rebuild of the window around it.
  uint8_t ClassAt(DemoPoint point) {
    g_cameraOriginX = point.x;
    g_cameraOriginY = point.y;
    RecenterOriginalTerrainSourceWindow();
    auto* bits = static_cast<uint8_t*>(g_terrainSourceDesc.lpSurface);
    memset(bits, 0, static_cast<size_t>(g_terrainSourceDesc.lPitch) * g_terrainSourceDesc.dwHeight);
    RebuildBattleTerrainSourceSurface(g_worldRectLeft, g_worldRectTop, g_worldRectRight, g_worldRectBottom,
                                      g_terrainSourceLeft, g_terrainSourceTop);
    return ReadOriginalTerrainClassAtWorld(point.x, point.y, 0);
  }
};

bool IsWater(uint8_t terrainClass) { return terrainClass >= 12 && terrainClass <= 16; }
constexpr uint8_t kShallowsClass = 13;

// A beach lies on its island within 20,000 units of its town's corner, so a
// landing lies inside the town's scene; the terrain's coarse coast shows
// it as ground or as the shallows beside a sharp corner, never open sea.
TEST_F(DemoMapBits, BeachesAreShoreAndNodesAreWater) {
  const DemoWorld& world = TheDemoWorld();
  for (const DemoTown& town : world.towns) {
    double dx = static_cast<double>(town.beach.x) - town.position.x;
    double dy = static_cast<double>(town.beach.y) - town.position.y;
    EXPECT_LE(dx * dx + dy * dy, 20000.0 * 20000.0) << "town " << int{town.town};
    EXPECT_TRUE(DemoPointIsLand(town.beach.x, town.beach.y)) << "town " << int{town.town};
    uint8_t beach = ClassAt(town.beach);
    EXPECT_TRUE(beach == kShallowsClass || !(IsWater(beach) || beach == kTerrainOutsideClass))
        << "town " << int{town.town} << ": " << int{beach};
    EXPECT_TRUE(IsWater(ClassAt(world.nodes[town.node].at))) << "town " << int{town.town};
  }
  EXPECT_TRUE(IsWater(ClassAt({200000, 200000}))) << "open sea without a chunk file";
}

TEST_F(DemoMapBits, SailingNodesAreWaterAndLandTakesAMergedColour) {
  UseSailingView();
  const DemoWorld& world = TheDemoWorld();
  int32_t land = 0;
  for (const DemoTown& town : world.towns) {
    EXPECT_LT(SailingPixelAt(world.nodes[town.node].at), kSailingWaterBelow) << "town " << int{town.town};
    uint8_t beach = SailingPixelAt(town.beach);
    if (beach < kSailingWaterBelow) continue;
    ++land;
    const uint8_t merged[] = {40, 41, 64, 65, 88, 89, 104, 105};
    EXPECT_NE(std::find(std::begin(merged), std::end(merged), beach), std::end(merged)) << int{beach};
  }
  EXPECT_GT(land, 0) << "no beach reads as land in the sailing source";
}

TEST_F(DemoMapBits, TheRevisedChunkLoadsFromItsYear) {
  WriteMapYears({{DemoRevisedMapChunk(), {kDemoMapRevisionYear}}});
  int32_t chunk = DemoRevisedMapChunk();
  int32_t x = chunk % kMapChunkColumns * kMapChunkUnits, y = chunk / kMapChunkColumns * kMapChunkUnits;
  g_currentDate.year = kDemoMapRevisionYear - 1;
  LoadMapBitChunksAroundPoint(x, y);
  EXPECT_EQ(g_mapChunkRevisions[0], -1);
  ASSERT_GT(g_mapBitsChunk[0]->polygonCount, 0);
  ReleaseMapBitsChunk(g_mapBitsChunk[0]);
  g_currentDate.year = kDemoMapRevisionYear;
  LoadMapBitChunksAroundPoint(x, y);
  EXPECT_EQ(g_mapChunkRevisions[0], kDemoMapRevisionYear);
  EXPECT_GT(g_mapBitsChunk[0]->polygonCount, 0);
}

}  // namespace
