// The view caches' test bench: the terrain bench with chunk files of its
// own, a texture whose texel tells its place, a fade table that mixes
// texel and shade, fixed variant counts (one a category, so the random
// draws of land builds choose nothing), and the battle view's work set:
// the 640 x 640 source in the battle colours and the ring grid.
#pragma once

#include <cstring>
#include <tuple>
#include <vector>

#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "terrain/battle_mesh.h"
#include "terrain/view_caches.h"
#include "terrain_fixture.h"

// A node's fields without its links, for comparing two builds.
inline auto NodeFields(const OriginalTerrainNode& n) {
  return std::make_tuple(n.heightNW, n.heightNE, n.heightSW, n.heightSE, n.centreHeight, n.flags, n.textureX,
                         n.textureY, n.texturePixels, n.textureStride, n.categoryA, n.categoryB, n.shadeNW, n.shadeNE,
                         n.shadeSW, n.shadeSE, n.edgeGradient, n.diagonalGradient);
}

// Everything a battle update writes: the nodes in window order from the
// origin and the work pixels.
struct BattleCacheImage {
  std::vector<decltype(NodeFields(OriginalTerrainNode{}))> nodes;
  std::vector<uint8_t> work;
  static BattleCacheImage Take() {
    BattleCacheImage image;
    OriginalTerrainNode* row = g_terrainOriginNode;
    for (int32_t i = 0; i < kTerrainGridRows; ++i, row = row->down) {
      OriginalTerrainNode* node = row;
      for (int32_t j = 0; j < kTerrainGridColumns; ++j, node = node->right) image.nodes.push_back(NodeFields(*node));
    }
    image.work.assign(g_terrainWorkPixels, g_terrainWorkPixels + kTerrainWorkWidth * kTerrainWorkHeight);
    return image;
  }
  // The first differing node and work byte, -1 when none.
  int FirstNode(const BattleCacheImage& other) const {
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i] != other.nodes[i]) return static_cast<int>(i);
    return -1;
  }
  int FirstByte(const BattleCacheImage& other) const {
    for (size_t i = 0; i < work.size(); ++i)
      if (work[i] != other.work[i]) return static_cast<int>(i);
    return -1;
  }
};

class ViewCacheTest : public TerrainTest {
 protected:
  static constexpr int kTextureWidth = 384, kTextureHeight = 5632;
  void SetUp() override {
    TerrainTest::SetUp();
    texture_.resize(static_cast<size_t>(kTextureWidth) * kTextureHeight);
    for (int y = 0; y < kTextureHeight; ++y)
      for (int x = 0; x < kTextureWidth; ++x) texture_[y * kTextureWidth + x] = static_cast<uint8_t>(x * 3 + y * 5);
    g_terrainTexturePixels = texture_.data();
    g_terrainTextureWidth = kTextureWidth;
    g_terrainTextureHeight = kTextureHeight;
    fade_.resize(65536);
    for (int t = 0; t < 256; ++t)
      for (int s = 0; s < 256; ++s) fade_[t * 256 + s] = static_cast<uint8_t>(t + s / 16);
    g_terrainShadeTable = fade_.data();
    memcpy(savedVariants_, g_terrainCategoryVariants, sizeof savedVariants_);
    for (int c = 0; c < kTerrainCategoryCount; ++c) g_terrainCategoryVariants[2 * c] = 1;
    g_previousCacheCameraX = g_previousCacheCameraY = 0;
    OriginalSrand(77);
  }
  void TearDown() override {
    ReleaseBattleTerrainCache();
    if (g_terrainSourceSurface != nullptr && g_terrainSourceDesc.lpSurface != nullptr)
      g_terrainSourceSurface->table->Unlock(g_terrainSourceSurface, nullptr);
    memcpy(g_terrainCategoryVariants, savedVariants_, sizeof savedVariants_);
    g_terrainTexturePixels = nullptr;
    g_terrainTextureWidth = g_terrainTextureHeight = 0;
    g_terrainShadeTable = nullptr;
    g_terrainStripNode = nullptr;
    g_activeViewId = 0;
    g_cameraOriginX = g_cameraOriginY = 0;
    TerrainTest::TearDown();
  }
  // The battle view with its source and grid; the chunk file comes first.
  void UseBattleView(const MapBitsFileSpec& chunk0) {
    WriteChunkFile("MapChunk0.VF", chunk0);
    g_activeViewId = kViewBattle;
    g_worldRectLeft = g_worldRectTop = 0;
    g_worldRectRight = g_worldRectBottom = kBattleSourcePixels;
    MakeSource(Surface(kBattleSourcePixels, kBattleSourcePixels, g_gdiBaseColors));
    InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
    ASSERT_NE(g_terrainOriginNode, nullptr);
  }
  static void CameraAt(int32_t x, int32_t y) {
    g_cameraOriginX = x;
    g_cameraOriginY = y;
  }

  std::vector<uint8_t> texture_, fade_;
  int32_t savedVariants_[36];
};
