// Filling loaded chunks into 8-bit surfaces whose palettes are the battle
// colours and the sailing merge: the pixel each colour index writes.
#include <gtest/gtest.h>

#include "terrain/map_bits.h"
#include "terrain_fixture.h"

namespace {

constexpr int32_t kBattleCell = 1024;   // 4 battle pixels
constexpr int32_t kSailingCell = 40960;  // 16 sailing pixels

// Polygon i is a cell-sized square at column i % 16, row i / 16 of a grid
// with one cell of space between squares.
MapBitsFileSpec ColourGrid(int32_t cell, uint32_t battleOnly = 0) {
  MapBitsFileSpec file;
  for (int i = 0; i < 256; ++i) {
    int32_t x = (i % 16) * 2 * cell, y = (i / 16) * 2 * cell;
    file.polygons.push_back({MapBitsRectangle(x, y, x + cell, y + cell), static_cast<uint16_t>(i), battleOnly});
  }
  return file;
}

// The pixel inside square i of a grid whose cells are size pixels.
uint8_t GridPixel(const std::vector<uint8_t>& pixels, int width, int size, int i) {
  return pixels[((i / 16) * 2 * size + 1) * width + (i % 16) * 2 * size + 1];
}

class MapBitsFill : public TerrainTest {
 protected:
  void LoadSlot0(const MapBitsFileSpec& file) {
    WriteChunkFile("grid.VF", file);
    LoadMapBitsVectorFile("Data/MapBits/grid.VF", g_mapBitsChunk[0], 0);
  }
};

TEST_F(MapBitsFill, BattlePixelsAreTheColourIndexUpTo135ThenTheLowestEqualColour) {
  ShimSurface* source = Surface(128, 128, g_gdiBaseColors);
  LoadSlot0(ColourGrid(kBattleCell));
  const RECT clip = {0, 0, 128, 128};
  DrawLoadedMapBitsToSurface(source, &clip, 1, 0, 0, nullptr);
  std::vector<uint8_t> pixels = Pixels(source);
  for (int i = 0; i < 256; ++i) {
    int expected = i < 136 ? i : i == 136 ? 83 : i < 144 ? 137 : 0;
    EXPECT_EQ(GridPixel(pixels, 128, 4, i), expected) << "colour index " << i;
  }
}

TEST_F(MapBitsFill, SailingPixelsFollowTheMergedPalette) {
  struct Row {
    int first, last, pixel;  // pixel -1: the index itself
  };
  const Row rows[] = {
      {0, 41, -1},    {64, 65, -1},   {88, 89, -1},   {104, 105, -1}, {48, 48, 40},   {56, 56, 40},
      {42, 47, 41},   {49, 55, 41},   {57, 63, 41},   {72, 72, 64},   {120, 135, 64}, {66, 71, 65},
      {73, 79, 65},   {96, 96, 88},   {90, 95, 89},   {97, 103, 89},  {112, 112, 104}, {106, 111, 105},
      {113, 119, 105}, {80, 87, 0},   {136, 255, 0},
  };
  ShimSurface* source = Surface(512, 512, g_terrainPaletteColors);
  LoadSlot0(ColourGrid(kSailingCell));
  const RECT clip = {0, 0, 512, 512};
  DrawLoadedMapBitsToSurface(source, &clip, 2, 0, 0, g_terrainPaletteColors);
  std::vector<uint8_t> pixels = Pixels(source);
  int covered = 0;
  for (const Row& row : rows)
    for (int i = row.first; i <= row.last; ++i, ++covered)
      EXPECT_EQ(GridPixel(pixels, 512, 16, i), row.pixel < 0 ? i : row.pixel) << "colour index " << i;
  EXPECT_EQ(covered, 256) << "the table names every index once";
}

TEST_F(MapBitsFill, BattleOnlyPolygonsAndBadColoursAreSkippedWhereTheyMust) {
  MapBitsFileSpec file;
  file.polygons.push_back({MapBitsRectangle(0, 0, 40960, 40960), 30, 1});            // battle only
  file.polygons.push_back({MapBitsRectangle(81920, 0, 122880, 40960), 300, 0});      // no such colour
  file.polygons.push_back({MapBitsRectangle(163840, 0, 204800, 40960), 20, 0});
  LoadSlot0(file);
  const RECT clip = {0, 0, 128, 32};
  ShimSurface* sailing = Surface(128, 32, g_terrainPaletteColors);
  DrawLoadedMapBitsToSurface(sailing, &clip, 0, 0, 0, g_terrainPaletteColors);
  std::vector<uint8_t> pixels = Pixels(sailing);
  EXPECT_EQ(pixels[1 * 128 + 1], 0);
  EXPECT_EQ(pixels[1 * 128 + 33], 0);
  EXPECT_EQ(pixels[1 * 128 + 65], 20);
  ShimSurface* battle = Surface(128, 32, g_gdiBaseColors);
  DrawLoadedMapBitsToSurface(battle, &clip, 1, 0, 0, nullptr);
  EXPECT_EQ(Pixels(battle)[1 * 128 + 1], 30) << "drawn in the battle source";
}

// A polygon that would overflow the clip buffers is left out; the next one
// is drawn all the same.
TEST_F(MapBitsFill, AnOverflowingPolygonIsSkippedAndDrawingGoesOn) {
  MapBitsPolygonSpec zigzag;
  for (int32_t i = 0; i < kMapBitsClipCapacity; ++i) zigzag.points.push_back({i % 2 == 0 ? -20480 : 20480, 256 * i});
  zigzag.colourIndex = 50;
  MapBitsPolygonSpec huge{MapBitsRectangle(0, 0, 8192, 8192), 51, 0};
  for (int32_t i = 0; i < kMapBitsClipCapacity; ++i) huge.points.push_back({4096, 4096});
  MapBitsFileSpec file{{zigzag, huge, {MapBitsRectangle(8192, 0, 16384, 8192), 52, 0}}};
  LoadSlot0(file);
  ShimSurface* battle = Surface(64, 64, g_gdiBaseColors);
  const RECT clip = {0, 0, 64, 64};
  DrawLoadedMapBitsToSurface(battle, &clip, 1, 0, 0, nullptr);
  std::vector<uint8_t> pixels = Pixels(battle);
  EXPECT_EQ(pixels[10 * 64 + 2], 0) << "the zigzag stays out";
  EXPECT_EQ(pixels[10 * 64 + 20], 0) << "more points than a buffer holds";
  EXPECT_EQ(pixels[10 * 64 + 40], 52);
}

TEST_F(MapBitsFill, NoSurfaceOrNoChunksDrawNothing) {
  const RECT clip = {0, 0, 8, 8};
  DrawLoadedMapBitsToSurface(nullptr, &clip, 1, 0, 0, nullptr);
  ShimSurface* battle = Surface(8, 8, g_gdiBaseColors);
  DrawLoadedMapBitsToSurface(battle, &clip, 1, 0, 0, nullptr);
  EXPECT_EQ(Pixels(battle), std::vector<uint8_t>(64, 0));
}

}  // namespace
