// The battle mesh: the cache's grid and resources, the node under a point
// and its height, node builds from a chosen source, and block shading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "battle_mesh_fixture.h"
#include "entity/entity.h"
#include "fixtures/rle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "runtime/image_vars.h"
#include "terrain/terrain_queries.h"
#include "terrain/terrain_strip.h"
#include "terrain_fixture.h"

namespace {

OriginalTerrainNode* GridNode(int row, int column) { return &g_terrainNodes[row * kTerrainGridColumns + column]; }

class MeshCache : public TerrainTest {
 protected:
  void TearDown() override {
    ReleaseBattleTerrainCache();
    g_uiRenderContext = nullptr;
    TerrainTest::TearDown();
  }
};

TEST_F(MeshCache, GridIsRingLinkedAndReleasingTwiceIsHarmless) {
  DirectDrawContext context{};
  context.directDraw4 = draw_;
  g_uiRenderContext = &context;
  InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
  ASSERT_NE(g_terrainNodes, nullptr);
  EXPECT_EQ(g_terrainOriginNode, GridNode(0, 0));
  EXPECT_EQ(GridNode(0, 0)->left, GridNode(0, 20));
  EXPECT_EQ(GridNode(0, 0)->up, GridNode(39, 0));
  EXPECT_EQ(GridNode(39, 20)->right, GridNode(39, 0));
  EXPECT_EQ(GridNode(39, 20)->down, GridNode(0, 20));
  EXPECT_EQ(GridNode(7, 5)->right, GridNode(7, 6));
  EXPECT_EQ(GridNode(7, 5)->down, GridNode(8, 5));
  ASSERT_NE(g_terrainWorkPixels, nullptr);
  EXPECT_EQ(g_terrainWorkPixels[kTerrainWorkWidth * kTerrainWorkHeight - 1], 0);
  ASSERT_NE(g_overviewSurface, nullptr);
  ASSERT_NE(g_overviewSpareSurface, nullptr);
  auto* overview = static_cast<ShimSurface*>(g_overviewSurface);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  ASSERT_EQ(overview->table->GetSurfaceDesc(overview, &desc), 0);
  EXPECT_EQ(desc.dwWidth, 140u);
  EXPECT_EQ(desc.dwHeight, 140u);
  for (void* brush : g_terrainOverviewBrushes) EXPECT_NE(brush, nullptr);

  InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);  // the old cache goes first
  ReleaseBattleTerrainCache();
  ReleaseBattleTerrainCache();
  EXPECT_EQ(g_terrainNodes, nullptr);
  EXPECT_EQ(g_terrainOriginNode, nullptr);
  EXPECT_EQ(g_terrainWorkPixels, nullptr);
  EXPECT_EQ(g_overviewSurface, nullptr);
  EXPECT_EQ(g_terrainCachePalette, nullptr);
  for (void* brush : g_terrainOverviewBrushes) EXPECT_EQ(brush, nullptr);
}

TEST_F(MeshCache, WithoutADisplayOnlyTheBrushesJoinTheGrid) {
  InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
  EXPECT_NE(g_terrainNodes, nullptr);
  EXPECT_EQ(g_overviewSurface, nullptr);
  EXPECT_EQ(g_terrainCachePalette, nullptr);
  EXPECT_NE(g_terrainOverviewBrushes[16], nullptr);
}

// A grid that cannot be allocated leaves no cache: every user then does
// nothing instead of walking from a null origin.
TEST_F(MeshCache, AGridTooLargeToAllocateLeavesTheCacheEmpty) {
  InitializeBattleTerrainCache(30000, 30000);
  EXPECT_EQ(g_terrainNodes, nullptr);
  EXPECT_EQ(g_terrainWorkPixels, nullptr);
  EXPECT_EQ(g_terrainOriginNode, nullptr);
  g_terrainNodeOriginX = g_terrainNodeOriginY = 0;
  OriginalTerrainNode* node = OriginalTerrainRecordAt_00479590(100, 100);
  EXPECT_EQ(node, nullptr);
  EXPECT_EQ(OriginalTerrainOffsetAt_00476b70(node, 100, 100), 0);
  OriginalTerrainNode stand{};
  g_terrainStripNode = &stand;
  RasterizeOriginalTerrainCacheBlock();  // no work pixels: nothing to write
  g_terrainStripNode = nullptr;
}

TEST_F(MeshCache, LookupAnswersTheNodeWhoseSquareHoldsThePoint) {
  InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
  const int32_t x0 = 5 * 1024, y0 = -3 * 1024;
  g_terrainNodeOriginX = x0, g_terrainNodeOriginY = y0;
  struct Case {
    int32_t dx, dy, row, column;  // row -1: null
  };
  const Case cases[] = {
      {0, 0, 0, 0},          {1023, 1023, 0, 0},   {1024, 0, 0, 1},      {0, 1024, 1, 0},
      {21503, 40959, 39, 20}, {21504, 0, -1, 0},   {0, 40960, -1, 0},    {-1, 0, -1, 0},
      {0, -1, -1, 0},        {-2000000000, 5, -1, 0},
  };
  for (const Case& c : cases) {
    OriginalTerrainNode* node = OriginalTerrainRecordAt_00479590(x0 + c.dx, y0 + c.dy);
    EXPECT_EQ(node, c.row < 0 ? nullptr : GridNode(c.row, c.column)) << c.dx << "," << c.dy;
  }
  g_terrainOriginNode = GridNode(2, 5);  // the window scrolled: the rings wrap
  EXPECT_EQ(OriginalTerrainRecordAt_00479590(x0 + 20 * 1024, y0 + 38 * 1024), GridNode(0, 4));
}

TEST(MeshHeight, SplitsAndTheBilinearCaseGiveTheStatedHeights) {
  // Only the SE corner stands up, 64 rows.
  OriginalTerrainNode node{};
  node.heightSE = -64 * 256;
  struct Case {
    uint32_t flags;
    int32_t c, e, height;
  };
  const Case cases[] = {
      {0, 0, 0, 0},   {0, 63, 63, -63}, {0, 32, 32, -16}, {0, 63, 0, 0},    {0, 32, 63, -32},
      {1, 16, 16, 0}, {1, 48, 48, -36}, {1, 32, 32, 0},   {1, 63, 63, -63},  // flag 1: NW triangle, SE, diagonal
      {2, 48, 16, -12}, {2, 16, 48, -16}, {2, 32, 32, -32}, {2, 63, 0, 0},  // flag 2: NE triangle, SW, diagonal
      {3, 32, 32, 0}, {3, 48, 48, -36},                                       // both: as flag 1
  };
  for (const Case& c : cases) {
    node.flags = c.flags;
    int32_t x = 7 * 1024 + c.c * 16 + 5, y = -2 * 1024 + c.e * 16 + 9;
    EXPECT_EQ(OriginalTerrainOffsetAt_00476b70(&node, x, y), c.height) << c.flags << " " << c.c << "," << c.e;
  }
}

// A 16 x 16 opaque cel stamped at the work pixels' far corner, asked to
// clip to a rectangle far larger than them: only the pixels inside are
// written; a hidden cel draws nothing.
TEST_F(MeshCache, AStampIsClippedToTheWorkPixelsWhateverTheRectangle) {
  std::vector<uint8_t> work(kTerrainWorkWidth * kTerrainWorkHeight + 4096, 0xcd);
  std::fill(work.begin(), work.begin() + kTerrainWorkWidth * kTerrainWorkHeight, 0);
  g_terrainWorkPixels = work.data();
  std::vector<uint8_t> stream = WriteRleStream(RlePixels(16, std::vector<int>(16, 9)));
  OriginalSpriteFrame frame{};
  frame.stream = stream.data();
  frame.width = frame.height = 16;
  OriginalAnimationNode cels[2] = {};
  for (OriginalAnimationNode& cel : cels) cel.flags = kAnimationKindCel, cel.child = &frame;
  cels[1].flags |= kAnimationCelUnbound;
  cels[1].x = -100;  // hidden: would land inside
  OriginalAnimationNode step{};
  step.flags = kAnimationKindStep, step.child = cels, step.childCount = 2;
  OriginalEntity entity{};
  // Work rows follow world x, work columns world y (two rows of 16 units a column).
  g_cameraOriginX = 4096, g_cameraOriginY = 8192;
  entity.x = static_cast<uint32_t>(4096 + 700 * 16), entity.y = static_cast<uint32_t>(8192 + 2 * 890 * 16);
  entity.animation.stepNode = &step;
  g_entityClassSlots[12].head = &entity;
  g_entityClassSlots[12].count = 1;
  RECT huge = {-1000, -1000, 5000, 5000};
  StampOriginalTerrainEntities(&huge);
  auto at = [&](int x, int y) { return work[static_cast<size_t>(y) * kTerrainWorkWidth + x]; };
  EXPECT_EQ(at(890, 700), 9);
  EXPECT_EQ(at(895, 703), 9);
  EXPECT_EQ(at(889, 700), 0);
  EXPECT_EQ(at(790, 700), 0);
  EXPECT_EQ(std::count(work.begin(), work.end(), 9), 6 * 4);
  EXPECT_EQ(std::count(work.begin() + kTerrainWorkWidth * kTerrainWorkHeight, work.end(), 0xcd), 4096);
  g_entityClassSlots[12].head = nullptr;
  g_entityClassSlots[12].count = 0;
  g_terrainWorkPixels = nullptr;
}

// --- Node builds.

class MeshBuild : public MeshTest {};

TEST_F(MeshBuild, FlatWaterIsLevelWithWavesAtEveryCorner) {
  MeshSource source;
  source.Fill(TerrainPixel(12, 0));
  OriginalTerrainNode node = Build(source);
  EXPECT_EQ(node.heightNW | node.heightNE | node.heightSW | node.heightSE | node.centreHeight, 0);
  EXPECT_EQ(node.flags, kTerrainWaveNW | kTerrainWaveNE | kTerrainWaveSW | kTerrainWaveSE);
  EXPECT_EQ(node.categoryA, 12);
  EXPECT_EQ(node.textureX, 0);
  EXPECT_GE(node.textureY, 3712);  // a variant of water
  EXPECT_LT(node.textureY, 3712 + 8 * 64);
  EXPECT_EQ(node.texturePixels, texture_.data() + node.textureY * kTextureWidth);
  EXPECT_EQ(node.textureStride, kTextureWidth);
}

TEST_F(MeshBuild, RidgeCornersRiseFortyEightRowsAndWavesNeedWaterAllRound) {
  struct Case {
    uint8_t everywhere, corner;  // the class of every pixel, of the SE sample's block
    int32_t heightNW, heightSE;
    uint32_t waves;
  };
  const Case cases[] = {
      {4, 4, -0x3000, -0x3000, 0},
      {4, 0, -0x3000, 0, 0},
      {13, 13, 0, 0, kTerrainWaveNW | kTerrainWaveNE | kTerrainWaveSW | kTerrainWaveSE},
      {13, 0, 0, 0, kTerrainWaveNW | kTerrainWaveNE | kTerrainWaveSW},
  };
  for (const Case& c : cases) {
    MeshSource source;
    source.Fill(TerrainPixel(c.everywhere, 0));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) source.At(kNodeSourceX + 4 + x, kNodeSourceY + 4 + y) = TerrainPixel(c.corner, 0);
    OriginalTerrainNode node = Build(source);
    EXPECT_EQ(node.heightNW, c.heightNW) << int{c.everywhere} << "/" << int{c.corner};
    EXPECT_EQ(node.heightNE, c.heightNW) << int{c.everywhere} << "/" << int{c.corner};
    EXPECT_EQ(node.heightSE, c.heightSE) << int{c.everywhere} << "/" << int{c.corner};
    EXPECT_EQ(node.flags & 0x3c00000u, c.waves) << int{c.everywhere} << "/" << int{c.corner};
  }
}

// Corner levels are reconciled over every sample meeting at a lattice
// point, so neighbouring nodes agree on their shared corners.
TEST_F(MeshBuild, NeighbouringNodesAgreeOnTheirSharedCorners) {
  MeshSource source;
  for (int y = 0; y < MeshSource::kSize; ++y)
    for (int x = 0; x < MeshSource::kSize; ++x) source.At(x, y) = TerrainPixel(0, (x * 7 + y * 13 + x * y) % 8);
  OriginalTerrainNode a = Build(source);
  OriginalTerrainNode east = Build(source, kNodeSourceX + 4, kNodeSourceY);
  OriginalTerrainNode south = Build(source, kNodeSourceX, kNodeSourceY + 4);
  EXPECT_EQ(a.heightNE, east.heightNW);
  EXPECT_EQ(a.heightSE, east.heightSW);
  EXPECT_EQ(a.heightSW, south.heightNW);
  EXPECT_EQ(a.heightSE, south.heightNE);
  EXPECT_NE(a.heightNW | a.heightNE | a.heightSW | a.heightSE, 0);
}

TEST_F(MeshBuild, ReconciliationTakesTheHighestLevelOfANeighbourSample) {
  MeshSource source;
  source.Fill(TerrainPixel(0, 0));
  // The E sample's top pixel stands at level 3: its NW corner, the centre's
  // NE corner, is 96.
  source.At(kNodeSourceX + 4 + 2, kNodeSourceY + 1) = TerrainPixel(0, 3);
  OriginalTerrainNode node = Build(source);
  EXPECT_EQ(node.heightNE, -96 * 256);
  EXPECT_EQ(node.heightNW | node.heightSW | node.heightSE, 0);
  EXPECT_EQ(node.centreHeight, -96 * 256 / 4);
  EXPECT_EQ(node.flags & 3u, kTerrainSplitNWSE);  // NW = SE: split along that diagonal
}

// The wave shades of the nine inner samples are drawn NW, N, NE, W,
// centre, E, SW, S, SE, each corner NW, NE, SW, SE; then the picker draws.
TEST_F(MeshBuild, RandomDrawsFollowTheShadingOrderThenThePicker) {
  MeshSource source;
  source.Fill(TerrainPixel(16, 0));
  const int order[9] = {kSampleNW, kSampleN, kSampleNE, kSampleW, kSampleCentre, kSampleE, kSampleSW, kSampleS, kSampleSE};
  RandReplica r = Replica();
  uint8_t shades[9][4];
  for (int i : order)
    for (uint8_t& shade : shades[i]) shade = g_terrainShorelineLevels[r.Next() % 5];
  int32_t variant = r.Next() % 8;
  uint32_t calls = g_originalRandCalls;
  OriginalTerrainNode node = Build(source);
  EXPECT_EQ(g_originalRandCalls - calls, 37u);
  EXPECT_EQ(node.shadeNW, (shades[kSampleNW][3] + shades[kSampleW][1] + shades[kSampleN][2] + shades[kSampleCentre][0]) >> 2);
  EXPECT_EQ(node.shadeSE, (shades[kSampleSE][0] + shades[kSampleE][2] + shades[kSampleS][1] + shades[kSampleCentre][3]) >> 2);
  EXPECT_EQ(node.textureY, 3712 + 64 * variant);
  EXPECT_EQ(node.edgeGradient, (node.shadeNE - node.shadeNW) * 8);
}

// The centre's left equals its top (kind A); E and S are kind A with other
// main categories, SE kind B sharing the node's: the first picker's cell
// chooses nothing.
void ChooseNothing(MeshSource& source) {
  uint8_t c0 = TerrainPixel(0, 0), c1 = TerrainPixel(1, 0), c2 = TerrainPixel(2, 0), c3 = TerrainPixel(3, 0);
  source.Fill(c0);
  source.Sample(kNodeSourceX, kNodeSourceY, c0, c0, c1, c0);
  source.Sample(kNodeSourceX + 4, kNodeSourceY, c2, c2, c3, c0);
  source.Sample(kNodeSourceX, kNodeSourceY + 4, c2, c2, c3, c0);
  source.Sample(kNodeSourceX + 4, kNodeSourceY + 4, c0, c1, c1, c0);
}

TEST_F(MeshBuild, APickerChoosingNothingShowsTheDefaultTileUnmirrored) {
  MeshSource source;
  ChooseNothing(source);
  uint32_t calls = g_originalRandCalls;
  OriginalTerrainNode node = Build(source);
  EXPECT_EQ(g_originalRandCalls, calls);
  EXPECT_EQ(node.textureX, 0);
  EXPECT_EQ(node.textureY, 5504);
  EXPECT_EQ(node.flags & kTerrainMirrored, 0u);
  EXPECT_EQ(node.categoryA, 0);
  EXPECT_EQ(node.categoryB, 1);
}

// No transition anywhere, E of category 2: the third picker's El/l tile in
// column 256, mirrored, row 64 of the pair (2, 0).
TEST_F(MeshBuild, ATileBeyondTheLoadedTextureIsNotRead) {
  MeshSource source;
  source.Fill(TerrainPixel(0, 0));
  uint8_t c2 = TerrainPixel(2, 0);
  source.Sample(kNodeSourceX + 4, kNodeSourceY, c2, c2, c2, c2);
  struct Case {
    int width, height, textureX, textureY;
    bool pixels;
  };
  const Case cases[] = {
      {384, 5632, 256, 64, true},
      {256, 5632, 0, 5504, true},  // the tile's columns are missing: the default tile
      {256, 5000, 0, 5504, false},  // nor does the default tile fit
  };
  for (const Case& c : cases) {
    UseTexture(c.width, c.height);
    OriginalTerrainNode node = Build(source);
    EXPECT_EQ(node.textureX, c.textureX) << c.width;
    EXPECT_EQ(node.textureY, c.textureY) << c.width;
    EXPECT_NE(node.flags & kTerrainMirrored, 0u) << c.width;
    EXPECT_EQ(node.texturePixels,
              c.pixels ? texture_.data() + (c.textureY + 63) * c.width + c.textureX : nullptr) << c.width;
    EXPECT_EQ(node.textureStride, -c.width) << c.width;
  }
}

// --- Block shading.

class MeshRaster : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    work_.assign(kTerrainWorkWidth * kTerrainWorkHeight, 0xee);
    g_terrainWorkPixels = work_.data();
    node_.shadeNW = 0, node_.shadeSW = 64, node_.shadeNE = 128, node_.shadeSE = 192;
    g_terrainStripNode = &node_;
    g_terrainCacheX = 32, g_terrainCacheY = 64;
  }
  void TearDown() override {
    g_terrainWorkPixels = nullptr;
    MeshTest::TearDown();
  }
  uint8_t Work(int row, int column) { return work_[(64 + row) * kTerrainWorkWidth + 32 + column]; }
  std::vector<uint8_t> work_;
  OriginalTerrainNode node_{};
};

// With these shades the shade of work row r, texel k is 2 (r + k).
TEST_F(MeshRaster, WorkBytesAreTexelsThroughTheFadeTableMirroredRowsReversed) {
  for (bool mirrored : {false, true}) {
    const int tileX = 64, tileY = 640;
    node_.textureStride = mirrored ? -kTextureWidth : kTextureWidth;
    node_.texturePixels = texture_.data() + (tileY + (mirrored ? 63 : 0)) * kTextureWidth + tileX;
    RasterizeOriginalTerrainCacheBlock();
    for (int r : {0, 1, 31, 63})
      for (int k : {0, 1, 2, 3, 17, 31}) {
        int tileRow = mirrored ? 63 - r : r;
        EXPECT_EQ(Work(r, k), Faded(Texel(tileX + k, tileY + tileRow), 2 * (r + k))) << mirrored << " " << r << "," << k;
      }
  }
  EXPECT_EQ(Work(-1, 0), 0xee);
  EXPECT_EQ(Work(64, 0), 0xee);
  EXPECT_EQ(Work(0, -1), 0xee);
  EXPECT_EQ(Work(0, 32), 0xee);
}

TEST_F(MeshRaster, WithoutAFadeTableOrTexelsTheBlockKeepsItsBytes) {
  node_.textureStride = kTextureWidth;
  node_.texturePixels = texture_.data();
  g_terrainShadeTable = nullptr;
  RasterizeOriginalTerrainCacheBlock();
  EXPECT_EQ(Work(0, 0), 0xee);
  g_terrainShadeTable = fade_.data();
  node_.texturePixels = nullptr;
  RasterizeOriginalTerrainCacheBlock();
  EXPECT_EQ(Work(10, 10), 0xee);
}

}  // namespace
