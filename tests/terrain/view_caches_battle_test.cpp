// The battle caches around the camera on chunk-file sources: a partial
// update equals a forced rebuild at the new camera, the rebuilt nodes by
// move size, moves below a node, the source window's margins, the random
// draws of a build with water, and the wave corners.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "gfx/image_vars.h"
#include "shell/image_vars.h"
#include "gfx/presentation_flags.h"
#include "terrain/battle_terrain.h"
#include "terrain/terrain_queries.h"
#include "world/image_vars.h"
#include "view_cache_fixture.h"

namespace {

constexpr int32_t kCamera = 2000000;  // 128 units into its node
constexpr int32_t kNode = kTerrainNodeUnits;
constexpr uint16_t kOpenGround = 40, kHills = 64, kForest = 96;  // land classes 0, 4 and 2, level 0
constexpr uint16_t kShallows = 8, kDeep = 16;                  // water classes 13 and 14

// Flat land of three classes: stripes of one across the other and a grid
// of squares of the third, none of them on node edges.
MapBitsFileSpec FlatLand() {
  MapBitsFileSpec file;
  file.polygons.push_back({MapBitsRectangle(1600000, 1600000, 2400000, 2400000), kOpenGround});
  for (int32_t x = 1600000; x < 2400000; x += 7424)
    file.polygons.push_back({MapBitsRectangle(x, 1600000, x + 3584, 2400000), kHills});
  for (int32_t y = 1600000; y < 2400000; y += 6272)
    for (int32_t x = 1603000; x < 2400000; x += 9600)
      file.polygons.push_back({MapBitsRectangle(x, y, x + 2560, y + 2304), kForest});
  return file;
}

// Islands of land with shallows around them in open water.
MapBitsFileSpec Islands() {
  MapBitsFileSpec file;
  for (int32_t y = 1900000; y < 2100000; y += 12288)
    for (int32_t x = 1900000; x < 2100000; x += 14336) {
      file.polygons.push_back({MapBitsRectangle(x, y, x + 8192, y + 7168), kShallows});
      file.polygons.push_back({MapBitsRectangle(x + 1536, y + 1024, x + 5120, y + 4096), kDeep});
      file.polygons.push_back({MapBitsRectangle(x + 2048, y + 2048, x + 4096, y + 3072), kOpenGround});
    }
  return file;
}

int CountNodesWithCentre(int32_t centre) {
  int count = 0;
  for (int i = 0; i < kTerrainGridColumns * kTerrainGridRows; ++i) count += g_terrainNodes[i].centreHeight == centre;
  return count;
}

void MarkAllNodes(int32_t centre) {
  for (int i = 0; i < kTerrainGridColumns * kTerrainGridRows; ++i) g_terrainNodes[i].centreHeight = centre;
}

constexpr int32_t kMark = 0x5a5a5a;

TEST_F(ViewCacheTest, BattleFixtureBuildsAlikeWhateverTheRandomState) {
  UseBattleView(FlatLand());
  CameraAt(kCamera, kCamera);
  UpdateWorldViewCaches(1);
  BattleCacheImage first = BattleCacheImage::Take();
  OriginalSrand(991);
  UpdateWorldViewCaches(1);
  BattleCacheImage second = BattleCacheImage::Take();
  EXPECT_EQ(first.FirstNode(second), -1);
  EXPECT_EQ(first.FirstByte(second), -1);
  // The stripes give the nodes plain and pair tiles.
  std::set<std::tuple<int32_t, int32_t, uint32_t>> tiles;
  for (const auto& node : first.nodes) tiles.insert({std::get<6>(node), std::get<7>(node), std::get<5>(node)});
  EXPECT_GE(tiles.size(), 3u);
}

struct Move {
  int32_t dx, dy;  // world units
};

TEST_F(ViewCacheTest, BattlePartialUpdateEqualsForcedRebuildAtTheNewCamera) {
  UseBattleView(FlatLand());
  const Move moves[] = {
      {3 * kNode, 0},         {-2 * kNode, 0},         {0, 5 * kNode},         {0, -4 * kNode},
      {2 * kNode + 700, -3 * kNode}, {-kNode - 200, 2 * kNode}, {10 * kNode, 27 * kNode}, {-10 * kNode, -27 * kNode},
      {11 * kNode, 0},        {20 * kNode, 0},         {0, 28 * kNode},        {-20 * kNode, 39 * kNode},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << "move " << m.dx << ", " << m.dy);
    CameraAt(kCamera, kCamera);
    UpdateWorldViewCaches(1);
    CameraAt(kCamera + m.dx, kCamera + m.dy);
    UpdateWorldViewCaches(0);
    EXPECT_EQ(g_previousCacheCameraX, kCamera + m.dx);
    BattleCacheImage partial = BattleCacheImage::Take();
    UpdateWorldViewCaches(1);
    BattleCacheImage forced = BattleCacheImage::Take();
    EXPECT_EQ(partial.FirstNode(forced), -1);
    EXPECT_EQ(partial.FirstByte(forced), -1);
  }
}

TEST_F(ViewCacheTest, BattleRebuildsOnlyTheExposedNodesUpToAWholeWindow) {
  UseBattleView(FlatLand());
  struct Case {
    int32_t dx, dy;  // nodes
    int kept;
  };
  const Case cases[] = {{20, 0, 40}, {21, 0, 0}, {-3, 0, 18 * 40}, {0, 39, 21}, {0, -40, 0}, {2, 3, 19 * 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.dx << ", " << c.dy);
    CameraAt(kCamera, kCamera);
    UpdateWorldViewCaches(1);
    MarkAllNodes(kMark);
    CameraAt(kCamera + c.dx * kNode, kCamera + c.dy * kNode);
    UpdateWorldViewCaches(0);
    EXPECT_EQ(CountNodesWithCentre(kMark), c.kept);
  }
}

TEST_F(ViewCacheTest, BattleMovesBelowANodeAccumulate) {
  UseBattleView(FlatLand());
  CameraAt(kCamera, kCamera);
  UpdateWorldViewCaches(1);
  MarkAllNodes(kMark);
  CameraAt(kCamera + 800, kCamera + 500);
  UpdateWorldViewCaches(0);
  EXPECT_EQ(CountNodesWithCentre(kMark), 840);
  EXPECT_EQ(g_previousCacheCameraX, kCamera);
  EXPECT_EQ(g_previousCacheCameraY, kCamera);
  CameraAt(kCamera + 1600, kCamera + 500);  // one node right of the last bringing up
  UpdateWorldViewCaches(0);
  EXPECT_EQ(CountNodesWithCentre(kMark), 800);
  EXPECT_EQ(g_previousCacheCameraX, kCamera + 1600);
}

// The node window (21 x 40 nodes from five left of and four above the
// camera's node) with two nodes of margin strictly inside the window.
bool MarginInside(int32_t x, int32_t y) {
  int32_t left = ((x >> 10) - 5) * kNode, top = ((y >> 10) - 4) * kNode;
  return left - 2 * kNode > g_terrainSourceLeft && left + 23 * kNode < g_terrainSourceRight &&
         top - 2 * kNode > g_terrainSourceTop && top + 42 * kNode < g_terrainSourceBottom;
}

TEST_F(ViewCacheTest, BattleSourceIsRebuiltExactlyWhenTheMarginLeavesTheWindow) {
  UseBattleView(FlatLand());
  const Move steps[] = {{kNode, 0}, {-kNode, 0}, {0, kNode}, {0, -kNode}};
  for (const Move& step : steps) {
    SCOPED_TRACE(testing::Message() << "step " << step.dx << ", " << step.dy);
    CameraAt(kCamera, kCamera);
    UpdateWorldViewCaches(1);
    int rebuilt = 0;
    for (int i = 1; i < 120 && rebuilt == 0; ++i) {
      int32_t x = kCamera + i * step.dx, y = kCamera + i * step.dy;
      bool inside = MarginInside(x, y);
      int32_t left = g_terrainSourceLeft, top = g_terrainSourceTop;
      CameraAt(x, y);
      UpdateWorldViewCaches(0);
      bool moved = left != g_terrainSourceLeft || top != g_terrainSourceTop;
      ASSERT_EQ(moved, !inside) << "at step " << i;
      if (moved) rebuilt = i;
    }
    EXPECT_GT(rebuilt, 50);
    EXPECT_TRUE(MarginInside(g_cameraOriginX, g_cameraOriginY));
  }
}

TEST_F(ViewCacheTest, BattleFullRebuildDrawsAsTheNodeBuildsInRingOrder) {
  UseBattleView(Islands());
  CameraAt(kCamera, kCamera);
  OriginalSrand(4321);
  uint32_t before = g_originalRandCalls;
  UpdateWorldViewCaches(1);
  uint32_t draws = g_originalRandCalls - before;
  uint32_t after = OriginalRandState();
  EXPECT_GT(draws, 1000u) << "the water must draw its shades";
  int32_t px = 0, py = 0;
  WorldToTerrainCache(g_terrainNodeOriginX, g_terrainNodeOriginY, &px, &py, 1);
  OriginalSrand(4321);
  before = g_originalRandCalls;
  OriginalTerrainNode* row = g_terrainOriginNode;
  for (int i = 0; i < kTerrainGridRows; ++i, row = row->down) {
    OriginalTerrainNode* node = row;
    for (int j = 0; j < kTerrainGridColumns; ++j, node = node->right) {
      OriginalTerrainNode own{};
      BuildOriginalTerrainNode(&g_terrainSourceDesc, &own, px + 4 * j, py + 4 * i);
      ASSERT_EQ(own.textureY, node->textureY) << i << "," << j;
      ASSERT_EQ(own.flags, node->flags) << i << "," << j;
      ASSERT_EQ(own.heightNW, node->heightNW) << i << "," << j;
    }
  }
  EXPECT_EQ(g_originalRandCalls - before, draws);
  EXPECT_EQ(OriginalRandState(), after);
}

class TerrainWaves : public ViewCacheTest {
 protected:
  void SetUp() override {
    ViewCacheTest::SetUp();
    InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
    ASSERT_NE(g_terrainNodes, nullptr);
    g_activeViewId = kViewBattle;
    CameraAt(kCamera, kCamera);
    g_terrainNodeOriginX = ((kCamera >> 10) - 5) * kNode;
    g_terrainNodeOriginY = ((kCamera >> 10) - 4) * kNode;
    sine_.assign(256, 1000);
    savedSine_ = g_sinCosineTable;
    g_sinCosineTable = sine_.data();
    for (int i = 0; i < kTerrainGridColumns * kTerrainGridRows; ++i) {
      OriginalTerrainNode& n = g_terrainNodes[i];
      n.heightNW = n.heightNE = n.heightSW = n.heightSE = -i;
      n.centreHeight = 100 * i;
    }
  }
  void TearDown() override {
    g_sinCosineTable = savedSine_;
    ViewCacheTest::TearDown();
  }
  static OriginalTerrainNode* At(int row, int column) { return &g_terrainNodes[row * kTerrainGridColumns + column]; }
  // The four nodes around the top-left corner of the node at (row, column)
  // mark it; skip leaves one mark out (0 to 3), -1 none.
  static void MarkPoint(int row, int column, int skip) {
    OriginalTerrainNode* n = At(row, column);
    if (skip != 0) n->flags |= kTerrainWaveNW;
    if (skip != 1) n->up->flags |= kTerrainWaveSW;
    if (skip != 2) n->left->flags |= kTerrainWaveNE;
    if (skip != 3) n->up->left->flags |= kTerrainWaveSE;
  }
  std::vector<int32_t> sine_;
  int32_t* savedSine_ = nullptr;
};

TEST_F(TerrainWaves, OnlyCornersMarkedByAllFourNodesMove) {
  MarkPoint(10, 8, -1);  // inside the 30 x 13 walk from row 3, column 4
  for (int skip = 0; skip < 4; ++skip) MarkPoint(20, 6 + 2 * skip, skip);
  MarkPoint(36, 8, -1);  // below the walk's 30 rows
  std::vector<OriginalTerrainNode> before(g_terrainNodes, g_terrainNodes + kTerrainGridColumns * kTerrainGridRows);
  UpdateOriginalTerrainWaves(17, 64);
  OriginalTerrainNode* n = At(10, 8);
  int32_t h = n->centreHeight + ((2000 * 64) >> 7);
  EXPECT_EQ(n->heightNW, h);
  EXPECT_EQ(n->up->heightSW, h);
  EXPECT_EQ(n->left->heightNE, h);
  EXPECT_EQ(n->up->left->heightSE, h);
  int changed = 0;
  for (int i = 0; i < kTerrainGridColumns * kTerrainGridRows; ++i) {
    const OriginalTerrainNode &a = before[i], &b = g_terrainNodes[i];
    changed += (a.heightNW != b.heightNW) + (a.heightNE != b.heightNE) + (a.heightSW != b.heightSW) +
               (a.heightSE != b.heightSE);
  }
  EXPECT_EQ(changed, 4);
}

TEST_F(TerrainWaves, HeightsFollowTheTwoSineFronts) {
  for (int h = 0; h < 256; ++h) sine_[h] = static_cast<int32_t>(std::lround(32767 * std::sin(h * M_PI / 128)));
  og_pack_g_currentEntityCadence = 5;
  MarkPoint(3, 4, -1);  // the walk's first node
  MarkPoint(4, 6, -1);  // one row down, two nodes right
  const int32_t phase = 40, amplitude = 0x130;  // the amplitude's low byte counts
  UpdateOriginalTerrainWaves(phase, amplitude);
  auto front = [&](int k) { return static_cast<uint8_t>(sine_[(phase + k) & 255] >> 11); };
  uint8_t a = front(0), b = front(32), c = front(64), d = front(96);
  uint8_t u = static_cast<uint8_t>((kCamera >> 10) * (c - b) + 20), v = static_cast<uint8_t>((kCamera >> 10) * (d - a) + 20);
  auto height = [&](int row, int column, uint8_t i, uint8_t j) {
    return At(row, column)->centreHeight + (((sine_[j] + sine_[i]) * 0x30) >> 7);
  };
  EXPECT_EQ(At(3, 4)->heightNW, height(3, 4, u, v));
  EXPECT_EQ(At(4, 6)->heightNW, height(4, 6, static_cast<uint8_t>(u + c - 2 * a), static_cast<uint8_t>(v + d - 2 * b)));
  og_pack_g_currentEntityCadence = 0;
}

TEST_F(TerrainWaves, TheBattleFrameTakesItsWavesFromTheFirstWindCellAtMediumDetail) {
  MarkPoint(10, 8, -1);
  og_alias_g_activeWindCells[0] = 0x2a00 | 200;  // amplitude 200 / 48 + 3 = 7
  int32_t before = At(10, 8)->heightNW;
  g_presentationFlags = 0;
  UpdateBattleScreenTerrainWaves();
  EXPECT_EQ(At(10, 8)->heightNW, before);
  g_presentationFlags = kPresentationDetailMedium;
  UpdateBattleScreenTerrainWaves();
  EXPECT_EQ(At(10, 8)->heightNW, At(10, 8)->centreHeight + ((2000 * 7) >> 7));
  g_presentationFlags = 0;
  og_alias_g_activeWindCells[0] = 0;
}

}  // namespace
