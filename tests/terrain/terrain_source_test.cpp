// The terrain window, class queries, block samples, corner shades and the
// cliff marks of the battle source.
#include <gtest/gtest.h>

#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "terrain/terrain_source.h"
#include "terrain_fixture.h"

namespace {

// A plain locked description over a vector of pixels.
struct Pixels {
  std::vector<uint8_t> bytes;
  DDSURFACEDESC2 desc{};
  Pixels(int width, int height, uint8_t fill = 0) : bytes(static_cast<size_t>(width * height), fill) {
    desc.dwWidth = width;
    desc.dwHeight = height;
    desc.lPitch = width;
    desc.lpSurface = bytes.data();
  }
  uint8_t& At(int x, int y) { return bytes[y * desc.lPitch + x]; }
  void Block(int bx, int by, uint8_t value) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) At(bx + x, by + y) = value;
  }
};

class TerrainWindow : public TerrainTest {
 protected:
  void TearDown() override {
    g_activeViewId = 0;
    TerrainTest::TearDown();
  }
  void Window(uint32_t view, int32_t left, int32_t top, int32_t size) {
    g_activeViewId = view;
    g_terrainSourceLeft = left;
    g_terrainSourceTop = top;
    g_terrainSourceRight = left + size;
    g_terrainSourceBottom = top + size;
  }
};

TEST_F(TerrainWindow, RecentringFollowsTheCameraInEachView) {
  struct Case {
    uint32_t view;
    int32_t cameraX, cameraY, left, top, right, bottom;
  };
  const Case cases[] = {
      {kViewBattle, 1000000, 2000000, 999424 - 75776, 1999872 - 65536, 999424 - 75776 + 163840,
       1999872 - 65536 + 163840},
      {kViewSailing, 1000000, 40959, 24 * 40960 - 778240, -778240, 24 * 40960 - 778240 + 3072000, -778240 + 3072000},
      {kViewSailing, 40960, 81919, 40960 - 778240, 40960 - 778240, 40960 - 778240 + 3072000,
       40960 - 778240 + 3072000},
      {0x1, 5, 5, 1, 2, 3, 4},  // the map: nothing moves
  };
  for (const Case& c : cases) {
    Window(c.view, 1, 2, 0);
    g_terrainSourceRight = 3;
    g_terrainSourceBottom = 4;
    g_cameraOriginX = c.cameraX;
    g_cameraOriginY = c.cameraY;
    RecenterOriginalTerrainSourceWindow();
    EXPECT_EQ(g_terrainSourceLeft, c.left) << c.view << " " << c.cameraX;
    EXPECT_EQ(g_terrainSourceTop, c.top) << c.view << " " << c.cameraY;
    EXPECT_EQ(g_terrainSourceRight, c.right) << c.view;
    EXPECT_EQ(g_terrainSourceBottom, c.bottom) << c.view;
  }
}

TEST_F(TerrainWindow, ColumnsAndRowsSnapToTheirGrids) {
  struct Case {
    uint32_t view;
    int32_t dx, snap, column;
    bool inside;
  };
  const Case cases[] = {
      {kViewBattle, 0, 0, 0, true},         {kViewBattle, 255, 0, 0, true},     {kViewBattle, 256, 0, 1, true},
      {kViewBattle, 7 * 256, 1, 4, true},   {kViewBattle, -1, 0, -1, false},    {kViewBattle, 163840, 0, 640, false},
      {kViewSailing, 2559, 0, 0, true},     {kViewSailing, 2560, 0, 1, true},   {kViewSailing, 31 * 2560, 1, 16, true},
      {kViewSailing, 15 * 2560, 1, 0, true}, {kViewSailing, -2560, 0, -1, false},
  };
  for (const Case& c : cases) {
    Window(c.view, 500000, 700000, c.view == kViewBattle ? kBattleWindowUnits : kSailingWindowUnits);
    int32_t column = 99, row = 99;
    EXPECT_EQ(WorldToTerrainCache(500000 + c.dx, 700000 + c.dx, &column, &row, c.snap), c.inside) << c.dx;
    EXPECT_EQ(column, c.column) << c.view << " dx " << c.dx;
    EXPECT_EQ(row, c.column) << c.view << " dx " << c.dx;
  }
  Window(0x20, 0, 0, 1000);
  int32_t column = 99, row = 99;
  EXPECT_TRUE(WorldToTerrainCache(10, 10, &column, &row, 0));
  EXPECT_EQ(column, 99) << "other views write nothing";
}

// Left and top edges are inside, right and bottom outside; the sailing view
// reads 8 pixels further on, so its last 8 columns read beyond the surface.
TEST_F(TerrainWindow, ClassQueriesAnswerAtTheWindowEdges) {
  const int32_t left = 4096000, top = 2048000;
  struct Case {
    int32_t x, y;
    uint8_t expected;
  };
  const Case battle[] = {
      {left, top, 4},          {left + 163839, top + 163839, 6}, {left + 163840, top, 255},
      {left, top + 163840, 255}, {left - 1, top, 255},            {left + 256, top, 1},
  };
  const Case sailing[] = {
      {left, top, 32},                       {left + 2560 * 1191, top, 6},
      {left + 2560 * 1192, top, 12},         {left + 3071999, top + 3071999, 12},
      {left, top + 2560 * 1192, 12},         {left + 3072000, top, 255},
  };
  struct View {
    uint32_t id;
    int32_t pixels, units;
    const Case* cases;
    size_t count;
    int32_t classFourAt, classSixAt;
  };
  const View views[] = {{kViewBattle, kBattleSourcePixels, kBattleWindowUnits, battle, std::size(battle), 0, 639},
                        {kViewSailing, kSailingSourcePixels, kSailingWindowUnits, sailing, std::size(sailing), 8, 1199}};
  for (const View& view : views) {
    ShimSurface* source = Surface(view.pixels, view.pixels, g_gdiBaseColors);
    MakeSource(source);
    auto* bits = static_cast<uint8_t*>(g_terrainSourceDesc.lpSurface);
    const int32_t pitch = g_terrainSourceDesc.lPitch;
    for (int32_t y = 0; y < view.pixels; ++y)
      for (int32_t x = 0; x < view.pixels; ++x) bits[y * pitch + x] = 88;  // class 1
    bits[view.classFourAt * pitch + view.classFourAt] = 64;              // class 4
    bits[view.classFourAt * pitch + view.classSixAt] = 120;              // class 6
    bits[view.classSixAt * pitch + view.classSixAt] = 120;
    bits[8 * pitch + 8] = view.id == kViewSailing ? 200 : 64;  // class 32
    Window(view.id, left, top, view.units);
    for (size_t i = 0; i < view.count; ++i) {
      const Case& c = view.cases[i];
      EXPECT_EQ(ReadOriginalTerrainClassAtWorld(c.x, c.y, 0), c.expected)
          << (view.id == kViewBattle ? "battle " : "sailing ") << c.x - left << "," << c.y - top;
    }
    source->table->Unlock(source, nullptr);
    g_terrainSourceDesc = {};
  }
}

TEST(TerrainClasses, EveryByteHasAClassAndMasksSkipTheHighClasses) {
  struct Row {
    uint8_t expected;
    uint32_t pixel;
  };
  const Row rows[] = {{12, 0}, {16, 39}, {0, 40}, {10, 56}, {9, 135}, {0, 159}, {1, 160},
                      {16, 199}, {32, 200}, {64, 215}, {0, 216}, {0, 255}, {12, 256}};
  for (const Row& row : rows) EXPECT_EQ(ClassifyOriginalTerrainPixel(row.pixel), row.expected) << row.pixel;
  EXPECT_EQ(GetOriginalTerrainPixelValue(0x8F), 7 * 32);
  EXPECT_TRUE(TerrainClassInMask(6, 0x40));
  EXPECT_FALSE(TerrainClassInMask(6, 0x7BF));
  EXPECT_FALSE(TerrainClassInMask(32, 0xFFFFFFFF));
  EXPECT_FALSE(TerrainClassInMask(64, 0xFFFFFFFF));
}

TEST(TerrainSamples, ABlockGivesClassesLevelsCornersAndFlags) {
  Pixels p(8, 8);
  p.At(1, 2) = 90;   // left: class 1, level 2
  p.At(2, 1) = 91;   // top: class 1, level 3
  p.At(3, 2) = 13;   // right: class 13, level 5
  p.At(2, 3) = 64;   // bottom: class 4, level 0
  OriginalTerrainSample s{};
  SampleOriginalTerrainSource(&p.desc, &s, 0, 0);
  EXPECT_EQ(std::vector<int>(s.classes, s.classes + 4), (std::vector<int>{1, 1, 13, 4}));
  EXPECT_EQ(std::vector<int>(s.levels, s.levels + 4), (std::vector<int>{64, 96, 160, 0}));
  EXPECT_EQ(std::vector<int>(s.corners, s.corners + 4), (std::vector<int>{96, 160, 64, 160}));
  EXPECT_EQ(s.flags, 0x1000);
  p.At(2, 1) = 64;
  SampleOriginalTerrainSource(&p.desc, &s, 0, 0);
  EXPECT_EQ(s.flags, 0x2000);
  p.At(3, 2) = 95;
  SampleOriginalTerrainSource(&p.desc, &s, 0, 0);
  EXPECT_EQ(s.flags, 0);
  SampleOriginalTerrainSourceLowBits(&p.desc, &s, 0, 0);
  EXPECT_EQ(std::vector<int>(s.levels, s.levels + 4), (std::vector<int>{2, 0, 7, 0}));
  EXPECT_EQ(std::vector<int>(s.corners, s.corners + 4), (std::vector<int>{2, 7, 2, 7}));
}

std::vector<int> Shades(const OriginalTerrainSample& s) { return std::vector<int>(s.shades, s.shades + 4); }

OriginalTerrainSample Sample(std::vector<uint8_t> classes, int32_t flags, std::vector<int32_t> corners) {
  OriginalTerrainSample s{};
  for (int i = 0; i < 4; ++i) {
    s.classes[i] = classes[i];
    s.corners[i] = corners[i];
  }
  s.flags = flags;
  return s;
}

// Seeded with 1 the generator gives 41, 18467, 6334, 26500: wave shades of
// class 16 (mod 5) 150, 185, 255, 115; class 12 always 115.
TEST(TerrainShades, CornerShadesAndWaveShadesInTheirOrder) {
  struct Case {
    const char* name;
    OriginalTerrainSample sample;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"equal corners", Sample({1, 1, 1, 1}, 0, {64, 64, 64, 64}), {205, 205, 205, 205}},
      {"all lower", Sample({1, 1, 1, 1}, 0, {96, 64, 64, 64}), {161, 205, 205, 205}},
      {"NE lower, SW higher, SE higher", Sample({1, 1, 1, 1}, 0, {64, 32, 96, 96}), {73, 117, 117, 117}},
      {"NE higher, SW equal, SE lower", Sample({1, 1, 1, 1}, 0, {64, 96, 64, 32}), {255, 255, 255, 249}},
      {"one water class both sides", Sample({16, 1, 16, 1}, 0, {64, 64, 64, 64}), {150, 185, 255, 115}},
      {"land left, water right, 0x2000", Sample({1, 2, 16, 1}, 0x2000, {64, 64, 64, 64}), {205, 150, 205, 205}},
      {"water left, land right, 0x2000", Sample({16, 2, 1, 1}, 0x2000, {64, 64, 64, 64}), {205, 205, 150, 205}},
      {"both water, 0x2000", Sample({12, 2, 16, 1}, 0x2000, {64, 64, 64, 64}), {150, 185, 115, 150}},
      {"land left, water right, 0x1000", Sample({1, 1, 16, 1}, 0x1000, {64, 64, 64, 64}), {205, 205, 205, 150}},
      {"water left, land right, 0x1000", Sample({16, 16, 1, 1}, 0x1000, {64, 64, 64, 64}), {150, 205, 205, 205}},
      {"both water, 0x1000", Sample({16, 16, 12, 1}, 0x1000, {64, 64, 64, 64}), {150, 132, 132, 115}},
  };
  for (Case c : cases) {
    OriginalSrand(1);
    SetOriginalTerrainSampleLevels(&c.sample);
    EXPECT_EQ(Shades(c.sample), c.expected) << c.name;
  }
}

// The block at (100, 100) is level 0; its diagonal neighbours carry the
// corner levels, so each corner is the neighbour's level.
std::vector<std::string> MarkedBlock(int nw, int ne, int sw, int se, int own = 0) {
  Pixels p(kBattleSourcePixels, kBattleSourcePixels);
  p.Block(100, 100, static_cast<uint8_t>(own));
  p.Block(96, 96, static_cast<uint8_t>(nw));
  p.Block(104, 96, static_cast<uint8_t>(ne));
  p.Block(96, 104, static_cast<uint8_t>(sw));
  p.Block(104, 104, static_cast<uint8_t>(se));
  MarkBattleTerrainCliffs(&p.desc);
  std::vector<std::string> rows;
  for (int y = 0; y < 4; ++y) {
    std::string row;
    for (int x = 0; x < 4; ++x) {
      uint8_t pixel = p.At(100 + x, 100 + y);
      row += pixel == kTerrainCliffPixel + own ? '#' : pixel == own ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(TerrainCliffs, CornerLevelsDecideTheMarkedRegion) {
  using Rows = std::vector<std::string>;
  EXPECT_EQ(MarkedBlock(2, 2, 2, 0), (Rows{"....", "...#", "..##", ".###"}));
  EXPECT_EQ(MarkedBlock(1, 1, 1, 0), (Rows{"....", "....", "....", "...."}));
  EXPECT_EQ(MarkedBlock(1, 0, 0, 1), (Rows{"####", "####", "####", "####"}));
  EXPECT_EQ(MarkedBlock(0, 2, 0, 0), (Rows{"####", ".###", "..##", "...#"}));
  EXPECT_EQ(MarkedBlock(2, 0, 0, 0), (Rows{"####", "###.", "##..", "#..."}));
  EXPECT_EQ(MarkedBlock(0, 0, 2, 0), (Rows{"....", "#...", "##..", "###."}));
  EXPECT_EQ(MarkedBlock(0, 0, 1, 2), (Rows{"####", "####", "####", "####"}));
  EXPECT_EQ(MarkedBlock(0, 0, 2, 1), (Rows{"....", "....", "....", "...."}));
  // The mark keeps the lower of the block's left and right levels.
  EXPECT_EQ(MarkedBlock(3, 3, 3, 1, 1), (Rows{"....", "...#", "..##", ".###"}));
}

TEST(TerrainCliffs, TheOuterRingOfBlocksIsNeverMarked) {
  Pixels p(kBattleSourcePixels, kBattleSourcePixels);
  for (size_t i = 0; i < p.bytes.size(); ++i) p.bytes[i] = static_cast<uint8_t>((i * 2654435761u) >> 29);
  Pixels before = p;
  MarkBattleTerrainCliffs(&p.desc);
  int changedInside = 0;
  for (int y = 0; y < kBattleSourcePixels; ++y)
    for (int x = 0; x < kBattleSourcePixels; ++x) {
      bool ring = x < 4 || y < 4 || x >= 636 || y >= 636;
      if (ring) {
        EXPECT_EQ(p.At(x, y), before.bytes[y * kBattleSourcePixels + x]) << x << "," << y;
      }
      changedInside += !ring && p.At(x, y) != before.bytes[y * kBattleSourcePixels + x];
    }
  EXPECT_GT(changedInside, 0);
}

}  // namespace
