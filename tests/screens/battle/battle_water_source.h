// An in-memory battle terrain source of open water, 640 x 640 pixels of
// 256 x 256 world units from a corner, put in place of the game's and
// given back.
#pragma once

#include <cstdint>
#include <vector>

#include "terrain/battle_mesh_fixture.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"

struct BattleWaterSource {
  static constexpr int kPixels = 640;
  static constexpr int32_t kPixelUnits = 256;

  void Install(int32_t left, int32_t top) {
    saved = g_terrainSourceDesc;
    pixels.assign(kPixels * kPixels, TerrainPixel(kFirstWaterClass, 0));
    g_terrainSourceDesc = {};
    g_terrainSourceDesc.dwWidth = g_terrainSourceDesc.dwHeight = kPixels;
    g_terrainSourceDesc.lPitch = kPixels;
    g_terrainSourceDesc.lpSurface = pixels.data();
    g_terrainSourceLeft = left, g_terrainSourceTop = top;
    g_terrainSourceRight = left + kPixels * kPixelUnits, g_terrainSourceBottom = top + kPixels * kPixelUnits;
  }
  void Restore() {
    g_terrainSourceDesc = saved;
    g_terrainSourceLeft = g_terrainSourceTop = g_terrainSourceRight = g_terrainSourceBottom = 0;
  }

  std::vector<uint8_t> pixels;
  DDSURFACEDESC2 saved{};
};
