// The terrain's test bench: a DirectDraw device for source surfaces with a
// colour table as their palette, fresh chunk slots, an empty map-year list,
// a scratch directory for chunk files, and the two colour tables the
// terrain fills with (the battle colours and the sailing merge of them).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/map_bits_writer.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/test_surfaces.h"
#include "fixtures/world_data_writer.h"
#include "gfx/display_context.h"
#include "platform/shim_create.h"
#include "platform/surface_live.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_registered.h"
#include "world/image_vars.h"
#include "world/map_year_data.h"

// The battle colours, 0x00BBGGRR: 18 rows of eight, then black.
inline void FillBattleColours(uint32_t* colours) {
  const uint32_t steps[8] = {0x20, 0x40, 0x60, 0x80, 0xa0, 0xc0, 0xe0, 0xff};
  const uint32_t rows[18][8] = {
      {0x000000, 0x400000, 0x600000, 0x800000, 0xa00000, 0xc00000, 0xe00000, 0xff0000},
      {}, {}, {}, {},
      {0x000800, 0x001000, 0x001800, 0x002000, 0x002800, 0x003000, 0x003800, 0x004000},
      {0x022000, 0x044000, 0x066000, 0x088000, 0x0aa000, 0x0cc000, 0x0ee000, 0x10ff00},
      {0x0a2000, 0x144000, 0x1e6000, 0x288000, 0x32a000, 0x3cc000, 0x46e000, 0x50ff00},
      {}, {}, {},
      {0x000820, 0x001040, 0x001860, 0x002080, 0x0028a0, 0x0030c0, 0x0038e0, 0x0040ff},
      {0x0a0820, 0x141040, 0x1e1860, 0x282080, 0x3228a0, 0x3c30c0, 0x4638e0, 0x5040ff},
      {0x0a1420, 0x141e40, 0x1e2860, 0x283280, 0x323ca0, 0x3c46c0, 0x4650e0, 0x505aff},
      {0x0a2020, 0x144040, 0x1e6060, 0x288080, 0x32a0a0, 0x3cc0c0, 0x46e0e0, 0x50ffff},
      {}, {},
      {0x808080, 0xff8080, 0xff8080, 0xff8080, 0xff8080, 0xff8080, 0xff8080, 0xff8080},
  };
  const uint32_t rowTails[5] = {0, 0x1400, 0x280a, 0x3c14, 0x501e};
  memset(colours, 0, 256 * sizeof(uint32_t));
  for (int row = 0; row < 18; ++row)
    for (int k = 0; k < 8; ++k) {
      uint32_t t = steps[k];
      uint32_t value = rows[row][k];
      if (row >= 1 && row <= 4) value = t << 16 | rowTails[row];
      if (row == 8) value = t;
      if (row == 9) value = t | t << 8;
      if (row == 10) value = t | t << 8 | t << 16;
      if (row == 15) value = t << 16 | t;
      if (row == 16) value = t << 16 | t << 8;
      colours[row * 8 + k] = value;
    }
}

// The sailing palette: base colours 0-39 kept, the land ramps merged into
// one or two colours each, 80-87 and 136-255 black.
inline void FillSailingColours(const uint32_t* base, uint32_t* colours) {
  memset(colours, 0, 256 * sizeof(uint32_t));
  for (int i = 0; i < 40; ++i) colours[i] = base[i];
  const int ramps[4][2] = {{40, 24}, {64, 16}, {88, 16}, {104, 16}};  // first entry, length
  for (const auto& ramp : ramps)
    for (int i = ramp[0]; i < ramp[0] + ramp[1]; ++i) colours[i] = base[(i - ramp[0]) % 8 == 0 ? ramp[0] : ramp[0] + 1];
  for (int i = 120; i < 136; ++i) colours[i] = base[64];
}

class TerrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainForTest();
    LiveResetPool();
    InitializeOriginalSurfaceLock();
    void* out = nullptr;
    ASSERT_EQ(ShimDirectDrawCreate(nullptr, &out, nullptr), 0);
    draw1_ = static_cast<DrawFace*>(out);
    ASSERT_EQ(draw1_->table->QueryInterface(draw1_, &IID_IDirectDraw4, &out), 0);
    draw_ = static_cast<DrawFace*>(out);
    for (MapBitsChunk*& chunk : g_mapBitsChunk) {
      chunk = static_cast<MapBitsChunk*>(OriginalMalloc(sizeof(MapBitsChunk)));
      *chunk = MapBitsChunk{};
    }
    for (int32_t& id : g_mapChunkCachedIds) id = -1;
    ReleaseOriginalMapYearRevisionData();
    FillBattleColours(g_gdiBaseColors);
    FillSailingColours(g_gdiBaseColors, g_terrainPaletteColors);
    g_terrainSourceDesc = {};
    g_terrainSourceSurface = nullptr;
  }
  void TearDown() override {
    for (MapBitsChunk*& chunk : g_mapBitsChunk) {
      ReleaseMapBitsChunk(chunk);
      OriginalFree(chunk);
      chunk = nullptr;
    }
    ReleaseOriginalMapYearRevisionData();
    for (ShimSurface* s : surfaces_) s->table->Release(s);
    g_terrainSourceSurface = nullptr;
    g_terrainSourceDesc = {};
    LiveResetPool();
    ForgetTerrainForTest();
  }

  // An unlocked 8-bit surface whose palette is the colour table.
  ShimSurface* Surface(DWORD width, DWORD height, const uint32_t* colours) {
    ShimSurface* s = CreateTestSurface(draw_, width, height);
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i)
      entries[i] = {static_cast<uint8_t>(colours[i]), static_cast<uint8_t>(colours[i] >> 8),
                    static_cast<uint8_t>(colours[i] >> 16), 0};
    ShimPalette* palette = nullptr;
    EXPECT_EQ(draw_->table->CreatePalette(draw_, 0x44, entries, &palette, nullptr), 0);
    EXPECT_EQ(s->table->SetPalette(s, palette), 0);
    palette->table->Release(palette);
    surfaces_.push_back(s);
    return s;
  }
  // The surface's pixels, read through a lock.
  std::vector<uint8_t> Pixels(ShimSurface* s) { return TestSurfacePixels(s); }
  // Locks the surface into g_terrainSourceDesc as the terrain source.
  void MakeSource(ShimSurface* s) {
    g_terrainSourceSurface = s;
    g_terrainSourceDesc = {};
    g_terrainSourceDesc.dwSize = sizeof g_terrainSourceDesc;
    ASSERT_EQ(s->table->Lock(s, nullptr, &g_terrainSourceDesc, 0x801, nullptr), 0);
  }
  static void WriteChunkFile(const std::string& name, const MapBitsFileSpec& file) {
    std::vector<uint8_t> bytes = WriteMapBitsFile(file);
    FILE* out = fopen(("Data/MapBits/" + name).c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
  }
  static void WriteMapYears(const std::vector<MapYearEntry>& entries) {
    std::vector<uint8_t> bytes = WriteMapYearData(entries);
    FILE* out = fopen(kMapYearDataPath, "wb");
    ASSERT_NE(out, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
    ReleaseOriginalMapYearRevisionData();
    LoadOriginalMapYearRevisionData();
  }

  ScratchTree tree_{"Data", "Data/MapBits"};
  DrawFace* draw1_ = nullptr;
  DrawFace* draw_ = nullptr;
  std::vector<ShimSurface*> surfaces_;
};
