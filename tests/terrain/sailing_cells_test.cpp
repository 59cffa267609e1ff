// Sailing cells: the tile a ring of source pixels picks (with the number of
// random draws it takes), the corner shades, and a composed cell's bytes:
// the shaded water base by hand from a fade table that mixes colour and
// shade and a texture whose texels tell their position, under a keyed tile.
#include <cstring>
#include <string>
#include <vector>

#include "os/clock.h"
#include "runtime/random.h"
#include "terrain/sailing_cells.h"
#include "terrain_fixture.h"

namespace {

constexpr uint8_t kWater = 3;  // class 12, depth 0
constexpr int32_t kRandomColumn = 0;
constexpr int32_t kUnchanged = -7;

// The counter the base picks its texture column from: column block 3.
uint64_t CounterAtBlock3() { return 0x30; }

// The column the next OriginalRand would give a random tile.
int32_t NextRandomColumn() {
  uint32_t state = g_holdrand * 214013u + 2531011u;
  return static_cast<int32_t>((state >> 16) & 0x7fff) % 3 + 1;
}

// A 48 x 48 source in plain memory with the reference point at (16, 16):
// every sample (6 before to 22 after it) lies inside.
struct RingSource {
  static constexpr int32_t kSize = 48, kReference = 16;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kSize * kSize);
  DDSURFACEDESC2 desc{};
  RingSource() {
    desc.dwWidth = desc.dwHeight = kSize;
    desc.lPitch = kSize;
    desc.lpSurface = pixels.data();
  }
  void Fill(uint8_t value) { memset(pixels.data(), value, pixels.size()); }
  void FillWater() { Fill(kWater); }
  void Set(int32_t dx, int32_t dy, uint8_t value) { pixels[(kReference + dy) * kSize + kReference + dx] = value; }
  void SetRing(const uint8_t* ring) {
    const int32_t at[8][2] = {{11, 2}, {11, 6}, {11, 9}, {10, 12}, {6, 12}, {4, 9}, {4, 6}, {4, 2}};
    for (int32_t k = 0; k < 8; ++k) Set(at[k][0], at[k][1], ring[k]);
  }
  // Quadrants around the ring's centre by source offset: ne depth 1, se
  // depth 2, sw land, nw depth 0.
  void FillQuadrants() {
    for (int32_t dy = -kReference; dy < kSize - kReference; ++dy)
      for (int32_t dx = -kReference; dx < kSize - kReference; ++dx)
        Set(dx, dy, dx >= 8 ? (dy >= 8 ? 17 : 9) : (dy >= 8 ? 41 : kWater));
  }
};

class SailingCellsTest : public TerrainTest {
 protected:
  void SetUp() override {
    TerrainTest::SetUp();
    g_holdrand = 12345;
    g_selectedTerrainAtlas = kUnchanged;
    memset(g_sailingCellShades, 0, sizeof g_sailingCellShades);
  }
  void TearDown() override {
    OsSetClockSource(nullptr);
    for (ShimSurface*& atlas : g_terrainAtlases) atlas = nullptr;
    g_terrainShadeTable = nullptr;
    g_terrainTexturePixels = nullptr;
    g_sailingCacheSurfaceDesc = {};
    TerrainTest::TearDown();
  }
};

struct CellCase {
  const char* name;
  uint8_t background;
  uint8_t ring[8];
  bool base;
  int32_t column;  // kRandomColumn: the next random column
  int32_t row;
  int32_t atlas;
  uint32_t draws;
};

TEST_F(SailingCellsTest, RingPicksTileAtlasAndBase) {
  const CellCase cases[] = {
      {"all land takes the first land pair", 41, {41, 41, 41, 41, 41, 41, 41, 41}, false, kRandomColumn, 0, 28, 1},
      {"land of no pair takes the plain tile", 105, {105, 105, 105, 105, 105, 105, 105, 105}, false, kRandomColumn, 0,
       15, 1},
      {"all water takes a base and no tile", kWater, {3, 3, 3, 3, 3, 3, 3, 3}, true, kSailingTileAllWater, -1,
       kUnchanged, 0},
      {"four 88 then four water", kWater, {88, 88, 88, 88, 3, 3, 3, 3}, true, kRandomColumn, 6, 22, 1},
      {"three values, one position free", kWater, {41, 41, 65, 65, 3, 88, 3, 3}, true, 7, 6, 21, 0},
      {"three values of the jungle pair", kWater, {3, 3, 3, 3, 64, 64, 65, 65}, true, 8, 7, 15, 0},
      {"a pattern of a fixed column", kWater, {3, 3, 3, 3, 41, 41, 3, 3}, true, 1, 3, 19, 0},
      {"two values in no pattern fall through", kWater, {88, 3, 88, 3, 88, 3, 88, 3}, true, kRandomColumn, 0, 15, 1},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    RingSource source;
    source.Fill(c.background);
    source.SetRing(c.ring);
    g_selectedTerrainAtlas = kUnchanged;
    int32_t expectedColumn = c.column == kRandomColumn ? NextRandomColumn() : c.column;
    uint32_t draws = g_originalRandCalls;
    SailingTileChoice tile = {kSailingTileNone, kSailingTileNone};
    EXPECT_EQ(SelectSailingTerrainCell(&source.desc, &tile, RingSource::kReference, RingSource::kReference), c.base);
    EXPECT_EQ(tile.column, expectedColumn);
    EXPECT_EQ(tile.row, c.row);
    EXPECT_EQ(g_selectedTerrainAtlas, c.atlas);
    EXPECT_EQ(g_originalRandCalls - draws, c.draws);
  }
}

struct PairCase {
  const char* name;
  uint8_t ring[8];
  uint8_t p, q;
  int32_t column;  // kRandomColumn; -1 no match
  int32_t row;
};

TEST_F(SailingCellsTest, TwoValueTryRefusesPlainWaterAndStrayValues) {
  const PairCase cases[] = {
      {"plain land", {41, 41, 41, 41, 41, 41, 41, 41}, 41, 89, kRandomColumn, 0},
      {"plain water as the second value", {32, 32, 32, 32, 32, 32, 32, 32}, 88, 32, -1, -1},
      {"plain water as the first value", {32, 32, 32, 32, 32, 32, 32, 32}, 32, 88, -1, -1},
      {"a third value", {88, 88, 88, 88, 32, 32, 32, 41}, 88, 32, -1, -1},
      {"a late row of a fixed column", {88, 88, 32, 88, 88, 88, 88, 88}, 88, 32, 1, 66},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t expectedColumn = c.column == kRandomColumn ? NextRandomColumn() : c.column;
    SailingTileChoice tile = {kSailingTileNone, kSailingTileNone};
    SelectSailingTwoCategoryAtlas(c.ring, c.p, c.q, &tile, 5);
    EXPECT_EQ(tile.column, expectedColumn);
    EXPECT_EQ(tile.row, c.row);
  }
  // A tile already chosen is kept, and no draw is made.
  const uint8_t land[8] = {41, 41, 41, 41, 41, 41, 41, 41};
  SailingTileChoice chosen = {kSailingTileAllWater, -1};
  uint32_t draws = g_originalRandCalls;
  SelectSailingTwoCategoryAtlas(land, 41, 89, &chosen, 28);
  SelectSailingThreeCategoryAtlas(land, 65, 41, 32, &chosen, 21);
  EXPECT_EQ(chosen.column, kSailingTileAllWater);
  EXPECT_EQ(g_originalRandCalls, draws);
}

TEST_F(SailingCellsTest, CornerShadesFollowTheirOwnNeighbourhoods) {
  RingSource source;
  source.FillQuadrants();
  SailingTileChoice tile = {kSailingTileNone, kSailingTileNone};
  ASSERT_TRUE(SelectSailingTerrainCell(&source.desc, &tile, RingSource::kReference, RingSource::kReference));
  EXPECT_EQ(g_sailingCellShades[kCornerNW], 115);  // class-12 water, depth 0
  EXPECT_EQ(g_sailingCellShades[kCornerNE], 150);
  EXPECT_EQ(g_sailingCellShades[kCornerSE], 185);
  EXPECT_EQ(g_sailingCellShades[kCornerSW], 255);  // land counts 4
}

// A composed cell in a 48 x 48 cache filled with 77 at (16, 16): atlas 19's
// tile (1, 3) is transparent on its left half and 200 on its right.
class SailingComposeTest : public SailingCellsTest {
 protected:
  static constexpr uint8_t kCacheFill = 77, kTileColour = 200;
  void SetUp() override {
    SailingCellsTest::SetUp();
    OsSetClockSource(CounterAtBlock3);
    source_ = Surface(RingSource::kSize, RingSource::kSize, g_terrainPaletteColors);
    MakeSource(source_);
    cache_ = Surface(48, 48, g_terrainPaletteColors);
    atlas_ = Surface(32, 64, g_terrainPaletteColors);
    Paint(atlas_, [](int32_t x, int32_t y) -> uint8_t { return x >= 16 && y >= 48 ? (x < 24 ? 0 : kTileColour) : 99; });
    DDCOLORKEY key = {0, 0};
    atlas_->table->SetColorKey(atlas_, DDCKEY_SRCBLT, &key);
    for (int32_t colour = 0; colour < 256; ++colour)
      for (int32_t shade = 0; shade < 256; ++shade) fade_[colour * 256 + shade] = static_cast<uint8_t>(colour ^ shade);
    for (int32_t row = 0; row < 16; ++row)
      for (int32_t column = 0; column < 128; ++column) texture_[row * 128 + column] = static_cast<uint8_t>(row * 16 + column);
    Restore();
  }
  // Every piece in place and the cache cleared.
  void Restore() {
    g_terrainShadeTable = fade_.data();
    g_terrainTexturePixels = texture_.data();
    g_terrainAtlases[19] = atlas_;
    g_terrainSourceSurface = source_;
    Paint(cache_, [](int32_t, int32_t) { return kCacheFill; });
  }
  template <typename Painter>
  void Paint(ShimSurface* s, Painter paint) {
    PaintTestSurface(s, paint);
  }
  // The quadrant source, written into the locked terrain source.
  void WriteSource(void (RingSource::*fill)()) {
    RingSource ring;
    (ring.*fill)();
    for (int32_t y = 0; y < RingSource::kSize; ++y)
      memcpy(static_cast<uint8_t*>(g_terrainSourceDesc.lpSurface) + y * g_terrainSourceDesc.lPitch,
             &ring.pixels[y * RingSource::kSize], RingSource::kSize);
  }
  void Compose() { ComposeSailingTerrainCell(cache_, 8, 8, 16, 16); }
  uint8_t CellPixel(int32_t row, int32_t column) { return Pixels(cache_)[(16 + row) * 48 + 16 + column]; }

  ShimSurface* source_ = nullptr;
  ShimSurface* cache_ = nullptr;
  ShimSurface* atlas_ = nullptr;
  std::vector<uint8_t> fade_ = std::vector<uint8_t>(65536);
  std::vector<uint8_t> texture_ = std::vector<uint8_t>(128 * 16);
};

TEST_F(SailingComposeTest, BaseIsShadedTextureUnderTheKeyedTile) {
  WriteSource(&RingSource::FillQuadrants);  // atlas 19, tile (1, 3)
  Compose();
  // texel ^ shade: texel (16 row + 48 + column), shade across the row from
  // nw 115 / ne 150 down to sw 255 / se 185.
  const struct {
    int32_t row, column;
    uint8_t value;
  } bytes[] = {{0, 0, 48 ^ 115}, {0, 7, 55 ^ 130}, {7, 3, 163 ^ 174}, {15, 0, 32 ^ 246}, {15, 7, 39 ^ 218},
               {0, 8, kTileColour}, {15, 15, kTileColour}};
  for (const auto& b : bytes) EXPECT_EQ(CellPixel(b.row, b.column), b.value) << b.row << ", " << b.column;
  std::vector<uint8_t> cache = Pixels(cache_);
  for (int32_t y = 0; y < 48; ++y)
    for (int32_t x = 0; x < 48; ++x) {
      if (x >= 16 && x < 32 && y >= 16 && y < 32) continue;
      ASSERT_EQ(cache[y * 48 + x], kCacheFill) << x << ", " << y;
    }
}

TEST_F(SailingComposeTest, AllWaterCellBlitsNoTileEvenWithAnAtlasSelected) {
  WriteSource(&RingSource::FillWater);
  g_selectedTerrainAtlas = 19;
  Compose();
  EXPECT_EQ(CellPixel(0, 15), 63 ^ 115);
  EXPECT_EQ(CellPixel(15, 15), (240 + 63) % 256 ^ 115);
}

TEST_F(SailingComposeTest, MissingPiecesLeaveTheirPartUndrawn) {
  struct Case {
    const char* name;
    void (*remove)();
    uint8_t left, right;
  } cases[] = {
      {"no fade table", [] { g_terrainShadeTable = nullptr; }, kCacheFill, kTileColour},
      {"no water texture", [] { g_terrainTexturePixels = nullptr; }, kCacheFill, kTileColour},
      {"no atlas", [] { g_terrainAtlases[19] = nullptr; }, 48 ^ 115, 56 ^ 132},
      {"no source surface", [] { g_terrainSourceSurface = nullptr; }, kCacheFill, kCacheFill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restore();
    WriteSource(&RingSource::FillQuadrants);
    c.remove();
    Compose();
    EXPECT_EQ(CellPixel(0, 0), c.left);
    EXPECT_EQ(CellPixel(0, 8), c.right);
  }
}

}  // namespace
