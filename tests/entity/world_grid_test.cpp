// The world map grid's bit mapping and bounds and the neighbourhood
// searches.
#include <unistd.h>

#include "entity/action_tree.h"
#include "entity/world_geometry.h"
#include "entity_fixture.h"
#include "fixtures/bmp_writer.h"
#include "fixtures/process_runner.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"

namespace {

class Grid : public EntityWorld {
 protected:
  void TearDown() override {
    ReleaseOriginalWorldMapGridBitmap();
    EntityWorld::TearDown();
  }
  // A zeroed grid of the given rows in game memory.
  static void Blank(uint32_t rows) {
    ReleaseOriginalWorldMapGridBitmap();
    g_worldMapGridBitmap = static_cast<uint8_t*>(OriginalMalloc(rows * kWorldGridRowBytes));
    memset(g_worldMapGridBitmap, 0, rows * kWorldGridRowBytes);
    g_worldMapGridRows = rows;
  }
};

TEST_F(Grid, WithoutABitmapEveryCellIsOpen) {
  EXPECT_EQ(TestOriginalWorldMapGridBit(0, 0), 1u);
  EXPECT_EQ(TestOriginalWorldMapGridBit(1579, 1053), 1u);
  SetOriginalWorldMapGridBit(1000, 1000);
  EXPECT_EQ(QueryOriginalMapCellBitAtWorld(1000, 1000), 1u);
}

TEST_F(Grid, ColumnsMapMostSignificantBitFirst) {
  Blank(kWorldGridRows);
  struct Case {
    int32_t x, y;
    uint32_t byte;
    uint8_t mask;
  } cases[] = {
      {0, 0, 0, 0x80},
      {245759999, 0, 197, 0x08},           // column 1580 (rounded): word 49, bit 12 ^ 7
      {155544, 0, 0, 0x40},                // column 1 rounds up from 0.99
      {0, 163839999, 1054 * 200, 0},      // row 1054 lies outside the grid
      {8 * 155544, 155444 * 2, 2 * 200 + 1, 0x80},  // column 8 of row 2: bit 8 ^ 7 = 15, the second byte
  };
  for (const Case& c : cases) {
    SetOriginalWorldMapGridBit(c.x, c.y);
    if (c.mask != 0) {
      EXPECT_EQ(g_worldMapGridBitmap[c.byte], c.mask) << c.x << "," << c.y;
      EXPECT_EQ(QueryOriginalMapCellBitAtWorld(c.x, c.y), 1u);
      g_worldMapGridBitmap[c.byte] = 0;
    }
    for (uint32_t i = 0; i < kWorldGridRows * kWorldGridRowBytes; ++i) ASSERT_EQ(g_worldMapGridBitmap[i], 0) << i;
  }
  EXPECT_EQ(TestOriginalWorldMapGridBit(3, 3), 0u);
  EXPECT_EQ(TestOriginalWorldMapGridBit(1054, 0xffffffffu), 1u);  // outside reads as open
}

TEST_F(Grid, AShortBitmapBoundsEveryAccess) {
  Blank(2);
  SetOriginalWorldMapGridBit(0, 163840000 / 2);  // row 527: beyond the two rows loaded
  SetOriginalWorldMapGridBit(-500000, 0);       // a node outside the world
  EXPECT_EQ(QueryOriginalMapCellBitAtWorld(0, 163840000 / 2), 1u);
  EXPECT_EQ(TestOriginalWorldMapGridBit(1600, 0), 1u);  // past the row's 200 bytes
  for (uint32_t i = 0; i < 2 * kWorldGridRowBytes; ++i) EXPECT_EQ(g_worldMapGridBitmap[i], 0) << i;
  EXPECT_EQ(TestOriginalWorldMapGridBit(1599, 1), 0u);
}

TEST_F(Grid, LoadsAOneBitBitmapAndCountsItsRows) {
  std::string path = MakeTempDirectory() + "/cm.bmp";
  BmpSpec spec;
  spec.width = 1600, spec.height = -3, spec.bitsPerPixel = 1;
  spec.colours = {0x000000, 0xffffff};
  spec.pixels.assign(3 * 200, 0);
  spec.pixels[200] = 0x80;  // row 1, column 0
  FILE* f = fopen(path.c_str(), "wb");
  std::vector<uint8_t> bytes = WriteBmp(spec);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  ASSERT_TRUE(LoadOriginalWorldMapGridBitmap(path.c_str()));
  EXPECT_EQ(g_worldMapGridRows, 3u);
  EXPECT_EQ(TestOriginalWorldMapGridBit(0, 1), 1u);
  EXPECT_EQ(TestOriginalWorldMapGridBit(1, 1), 0u);
  EXPECT_EQ(TestOriginalWorldMapGridBit(0, 3), 1u);
  EXPECT_FALSE(LoadOriginalWorldMapGridBitmap((path + ".missing").c_str()));
  EXPECT_EQ(g_worldMapGridBitmap, nullptr);
}

TEST_F(Grid, NeighbourhoodSearchesNewestFirst) {
  OriginalEntity* older = Make(4);
  OriginalEntity* newer = Make(4);
  OriginalEntity* far = Make(4);
  Make(1);  // another class
  older->x = 100, newer->x = 200, far->x = 5000;
  OriginalEntity* out[4] = {};
  OriginalPoint at = {0, 0};
  EXPECT_EQ(QueryOriginalEntitiesNearPoint(&at, 4, out, 4, 1000), 2u);
  EXPECT_EQ(out[0], newer);
  EXPECT_EQ(out[1], older);
  EXPECT_EQ(QueryOriginalEntitiesNearPoint(&at, 4, out, 1, 1000), 1u);
  EXPECT_EQ(QueryOriginalEntitiesNearPoint(&at, 4, out, 4, 0), 0u);
  EXPECT_EQ(QueryOriginalEntitiesNearPoint(&at, 4, out, 4, 100), 0u);  // below the radius only
  EXPECT_EQ(CollectOriginalNearbyClassEntities(newer, 4, out, 4, 1000), 1u);
  EXPECT_EQ(out[0], older);
}

}  // namespace
