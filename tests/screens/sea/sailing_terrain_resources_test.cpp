// The sailing terrain resources: the source surface kept locked with the
// sailing palette, the atlases keyed on 0 (a missing or overlong one left
// null), their release with the palette kept; the palette's merge of the
// battle colours and its replacement; the water texture's size check.
#include "terrain/sailing_terrain_resources.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/sailing_terrain_writer.h"
#include "platform/test_log.h"
#include "sailing_fixture.h"
#include "screens/sea/image_vars.h"
#include "terrain/battle_colours.h"
#include "terrain/image_vars.h"

namespace {

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* out = fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr) << path;
  fwrite(bytes.data(), 1, bytes.size(), out);
  fclose(out);
}

std::vector<uint8_t> Atlas(uint8_t colour) {
  return WriteBmp(SailingTileAtlasSpec(2, 2, [colour](int32_t x, int32_t) { return x < 4 ? 0 : colour; }));
}

class SailingResourcesTest : public SailingTest {
 protected:
  void TearDown() override {
    ReleaseSailingTerrainResources();
    ReleaseSailingWaterTexture();
    if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
    g_terrainPalette = nullptr;
    SailingTest::TearDown();
  }
  static ShimPalette* PaletteOf(ShimSurface* s) {
    ShimPalette* palette = nullptr;
    if (s->table->GetPalette(s, &palette) != S_OK) return nullptr;
    palette->table->Release(palette);
    return palette;
  }
};

TEST_F(SailingResourcesTest, LoadsKeyedAtlasesAndKeepsThePaletteOnRelease) {
  for (int32_t i = 0; i < kTerrainAtlasCount; ++i)
    if (i != 21) WriteFile(std::string("gfx/ss/") + g_terrainAtlasNames[i], Atlas(static_cast<uint8_t>(100 + i)));
  InitializeSailingTerrainResources(1200, 1200);

  ASSERT_NE(g_terrainSourceSurface, nullptr);
  EXPECT_NE(g_terrainSourceDesc.lpSurface, nullptr);  // locked for its life
  EXPECT_EQ(g_terrainSourceDesc.dwWidth, 1200u);
  EXPECT_EQ(g_terrainSourceDesc.dwHeight, 1200u);
  ASSERT_NE(g_terrainPalette, nullptr);
  EXPECT_EQ(PaletteOf(g_terrainSourceSurface), g_terrainPalette);
  EXPECT_EQ(g_terrainAtlases[21], nullptr);
  for (int32_t i = 0; i < kTerrainAtlasCount; ++i) {
    if (i == 21) continue;
    ASSERT_NE(g_terrainAtlases[i], nullptr) << i;
    DDCOLORKEY key = {9, 9};
    EXPECT_EQ(g_terrainAtlases[i]->table->GetColorKey(g_terrainAtlases[i], DDCKEY_SRCBLT, &key), S_OK) << i;
    EXPECT_EQ(key.dwColorSpaceLowValue, 0u) << i;
    EXPECT_EQ(key.dwColorSpaceHighValue, 0u) << i;
  }

  ShimPalette* palette = g_terrainPalette;
  ReleaseSailingTerrainResources();
  EXPECT_EQ(g_terrainSourceSurface, nullptr);
  for (ShimSurface* atlas : g_terrainAtlases) EXPECT_EQ(atlas, nullptr);
  EXPECT_EQ(g_terrainPalette, palette);
}

TEST_F(SailingResourcesTest, AtlasPathCutByItsBufferIsRefused) {
  // The cut path names a file that exists: loading it would be loading
  // the wrong file.
  std::string folder = "gfx/ss/" + std::string(200, 'a');
  std::string name = std::string(200, 'a') + "/" + std::string(100, 'b');
  std::string cut = ("gfx/ss/" + name).substr(0, 259);
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  WriteFile(cut, Atlas(7));
  const char* saved = g_terrainAtlasNames[3];
  g_terrainAtlasNames[3] = name.c_str();
  TestLog log;
  InitializeSailingTerrainResources(16, 16);
  g_terrainAtlasNames[3] = saved;
  EXPECT_EQ(g_terrainAtlases[3], nullptr);
  EXPECT_EQ(log.Count("sailing: tile atlas 3 refused"), 1);
}

TEST_F(SailingResourcesTest, SailingPaletteMergesTheLandRamps) {
  ASSERT_TRUE(BuildAndAttachSailingTerrainPalette(nullptr));
  // The battle colours it starts from.
  const struct {
    int32_t index;
    uint32_t colour;
  } base[] = {{0, 0}, {1, 0x400000}, {9, 0x401400}, {63, 0x50ff00}, {80, 0x202020}, {87, 0xffffff},
              {136, 0x808080}, {143, 0xff8080}, {144, 0}, {255, 0}};
  for (const auto& b : base) EXPECT_EQ(g_gdiBaseColors[b.index], b.colour) << b.index;
  // The sailing entries by the base colour each takes; -1 black.
  const struct {
    int32_t first, last, base;
  } merged[] = {{0, 39, -2},   {40, 40, 40},   {48, 48, 40},   {56, 56, 40},    {41, 47, 41},   {49, 55, 41},
                {57, 63, 41},  {64, 64, 64},   {72, 72, 64},   {65, 71, 65},    {73, 79, 65},   {80, 87, -1},
                {88, 88, 88},  {96, 96, 88},   {89, 95, 89},   {97, 103, 89},   {104, 104, 104}, {112, 112, 104},
                {105, 111, 105}, {113, 119, 105}, {120, 135, 64}, {136, 255, -1}};
  for (const auto& m : merged)
    for (int32_t i = m.first; i <= m.last; ++i) {
      uint32_t want = m.base == -1 ? 0 : g_gdiBaseColors[m.base == -2 ? i : m.base];
      EXPECT_EQ(g_terrainPaletteColors[i], want) << i;
    }
  PALETTEENTRY entries[256];
  ASSERT_EQ(g_terrainPalette->table->GetEntries(g_terrainPalette, 0, 0, 256, entries), S_OK);
  EXPECT_EQ(entries[41].peRed, static_cast<uint8_t>(g_gdiBaseColors[41]));
  EXPECT_EQ(entries[41].peGreen, static_cast<uint8_t>(g_gdiBaseColors[41] >> 8));
  EXPECT_EQ(entries[9].peBlue, static_cast<uint8_t>(g_gdiBaseColors[9] >> 16));
}

TEST_F(SailingResourcesTest, PackPaletteEntryTakesEachChannelAsAByte) {
  EXPECT_EQ(PackPaletteEntry(0x12, 0x34, 0x56), 0x563412u);
  EXPECT_EQ(PackPaletteEntry(0x1ff, 0x100, 0x2ab), 0xab00ffu);
}

TEST_F(SailingResourcesTest, EachBuildReleasesThePaletteBeforeIt) {
  ASSERT_TRUE(BuildAndAttachSailingTerrainPalette(nullptr));
  ShimPalette* first = g_terrainPalette;
  first->table->AddRef(first);
  ASSERT_EQ(BuildAndAttachHardcodedPalette(nullptr), 1);
  EXPECT_NE(g_terrainPalette, first);
  EXPECT_EQ(first->table->Release(first), 0u);
  PALETTEENTRY entries[256];
  ASSERT_EQ(g_terrainPalette->table->GetEntries(g_terrainPalette, 0, 0, 256, entries), S_OK);
  EXPECT_EQ(entries[87].peRed, 0xff);  // the battle palette keeps the greys the sailing one merges
}

TEST_F(SailingResourcesTest, NoDeviceNoPalette) {
  g_directDrawDevice = nullptr;
  EXPECT_FALSE(BuildAndAttachSailingTerrainPalette(nullptr));
  EXPECT_EQ(g_terrainPalette, nullptr);
}

TEST_F(SailingResourcesTest, WaterTextureSmallerThanABaseReadsIsRefused) {
  const struct {
    int32_t width, rows;
    bool loaded;
  } cases[] = {{128, 16, true}, {200, 20, true}, {127, 16, false}, {128, 15, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.rows));
    WriteFile(kSailingWaterTexturePath,
              WriteBmp(SailingBitmapSpec(c.width, c.rows, [](int32_t x, int32_t) { return static_cast<uint8_t>(x); })));
    TestLog log;
    EXPECT_EQ(LoadSailingWaterTexture(kSailingWaterTexturePath), c.loaded);
    EXPECT_EQ(g_terrainTexturePixels != nullptr, c.loaded);
    EXPECT_EQ(log.Count("sailing: water texture gfx/watertextures.bmp refused"), c.loaded ? 0 : 1);
    ReleaseSailingWaterTexture();
  }
  EXPECT_FALSE(LoadSailingWaterTexture("gfx/missing.bmp"));
}

}  // namespace
