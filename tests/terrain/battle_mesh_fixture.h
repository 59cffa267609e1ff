// The battle mesh's test bench: an in-memory battle source whose pixels
// each test chooses (by class and level, block by block or sample by
// sample), a texture atlas whose texel encodes its position, a fade table
// fixture, and a replica of the game's generator.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/random.h"
#include "shell/image_vars.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"

// A source pixel of the class (its first index in the class table) and level.
inline uint8_t TerrainPixel(uint8_t terrainClass, int level) {
  for (int index = 0; index < 32; ++index)
    if (g_terrainPixelCategories[index] == terrainClass) return static_cast<uint8_t>(index * 8 + level);
  ADD_FAILURE() << "no pixel of class " << int{terrainClass};
  return 0;
}

struct MeshSource {
  static constexpr int kSize = 40;
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kSize * kSize, 0);
  DDSURFACEDESC2 desc{};
  MeshSource() {
    desc.dwWidth = desc.dwHeight = kSize;
    desc.lPitch = kSize;
    desc.lpSurface = bytes.data();
  }
  uint8_t& At(int x, int y) { return bytes[y * kSize + x]; }
  void Fill(uint8_t pixel) { bytes.assign(bytes.size(), pixel); }
  // The four pixels a sample of the block at (bx, by) reads: left, top,
  // right, bottom.
  void Sample(int bx, int by, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    At(bx + 1, by + 2) = left, At(bx + 2, by + 1) = top, At(bx + 3, by + 2) = right, At(bx + 2, by + 3) = bottom;
  }
};

// The node built here sits at source (16, 16); its samples at (16 + 4 dx,
// 16 + 4 dy).
constexpr int kNodeSourceX = 16, kNodeSourceY = 16;

struct RandReplica {
  uint32_t state;
  int32_t Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7fff);
  }
};

class MeshTest : public ::testing::Test {
 protected:
  static constexpr int kTextureWidth = 384, kTextureHeight = 5632;
  void SetUp() override {
    texture_.resize(static_cast<size_t>(kTextureWidth) * kTextureHeight);
    for (int y = 0; y < kTextureHeight; ++y)
      for (int x = 0; x < kTextureWidth; ++x) texture_[y * kTextureWidth + x] = Texel(x, y);
    UseTexture(kTextureWidth, kTextureHeight);
    fade_.resize(65536);
    for (int t = 0; t < 256; ++t)
      for (int s = 0; s < 256; ++s) fade_[t * 256 + s] = Faded(static_cast<uint8_t>(t), s);
    g_terrainShadeTable = fade_.data();
    OriginalSrand(4242);
  }
  void TearDown() override {
    ReleaseBattleTerrainCache();
    g_terrainTexturePixels = nullptr;
    g_terrainTextureWidth = g_terrainTextureHeight = 0;
    g_terrainShadeTable = nullptr;
    g_terrainStripNode = nullptr;
  }
  static uint8_t Texel(int x, int y) { return static_cast<uint8_t>(x * 3 + y * 5); }
  static uint8_t Faded(uint8_t texel, int shade) { return static_cast<uint8_t>(texel + shade); }
  // The texture seen as width x height texels of the same rows' start.
  void UseTexture(int width, int height) {
    g_terrainTexturePixels = texture_.data();
    g_terrainTextureWidth = width;
    g_terrainTextureHeight = height;
  }
  OriginalTerrainNode Build(MeshSource& source, int x = kNodeSourceX, int y = kNodeSourceY) {
    OriginalTerrainNode node{};
    BuildOriginalTerrainNode(&source.desc, &node, x, y);
    return node;
  }
  static RandReplica Replica() { return RandReplica{OriginalRandState()}; }

  std::vector<uint8_t> texture_;
  std::vector<uint8_t> fade_;
};
