// Open-water legs on the world map grid (one unbroken run of water), the
// surface probe outside any terrain window, and the trims of a node route.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "entity/world_grid.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/route_search.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kCellX = 155544;  // a column's width in world units, rounded down
constexpr int32_t kCellY = 155444;

int32_t X(int32_t column) { return column * kCellX; }
int32_t Y(int32_t row) { return row * kCellY; }

class Legs : public ::testing::Test {
 protected:
  void SetUp() override { Blank(); }
  static void Blank() {
    ReleaseOriginalWorldMapGridBitmap();
    g_worldMapGridBitmap = static_cast<uint8_t*>(OriginalMalloc(kWorldGridRows * kWorldGridRowBytes));
    memset(g_worldMapGridBitmap, 0, kWorldGridRows * kWorldGridRowBytes);  // all land
    g_worldMapGridRows = kWorldGridRows;
    g_mapTileScale = 1;
  }
  static void Land(int32_t column, int32_t row) {
    uint8_t* byte = g_worldMapGridBitmap + row * kWorldGridRowBytes + column / 8;
    *byte = static_cast<uint8_t>(*byte & ~(0x80 >> (column % 8)));
  }
  void TearDown() override {
    ReleaseOriginalWorldMapGridBitmap();
    g_worldNodes = nullptr;
    g_worldNodeCount = 0;
  }
  static void Water(int32_t column, int32_t row) { SetOriginalWorldMapGridBit(X(column), Y(row)); }
  // Row 10 from column 10 on, one cell a character: W water, L land.
  static void Row(const std::string& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i] == 'W') Water(10 + static_cast<int32_t>(i), 10);
  }
  static void AllWater(int32_t columns, int32_t rows) {
    for (int32_t c = 0; c < columns; ++c)
      for (int32_t r = 0; r < rows; ++r) Water(c, r);
  }
};

}  // namespace

TEST_F(Legs, ALegIsOpenWhenItsWaterIsOneRun) {
  struct Case {
    const char* cells;
    int open;
  } cases[] = {
      {"LWWWL", 1}, {"WLW", 0}, {"LLLL", 0}, {"WWWW", 1}, {"LWLWL", 0}, {"WWWL", 1}, {"LWWW", 1}, {"W", 1}, {"L", 0},
  };
  for (const Case& c : cases) {
    Blank();
    Row(c.cells);
    int32_t last = 10 + static_cast<int32_t>(strlen(c.cells)) - 1;
    EXPECT_EQ(QueryOriginalWorldNavigationSegment(X(10), Y(10), X(last), Y(10)), c.open) << c.cells;
    EXPECT_EQ(QueryOriginalWorldNavigationSegment(X(last), Y(10), X(10), Y(10)), c.open) << c.cells << " backward";
    ReleaseOriginalWorldMapGridBitmap();
  }
  EXPECT_EQ(QueryOriginalWorldNavigationSegment(X(10), Y(10), X(30), Y(40)), 1);  // no grid: all water
}

TEST_F(Legs, ASteepLegWalksRowByRow) {
  for (int32_t r = 10; r <= 20; ++r) Water(12, r);
  EXPECT_EQ(QueryOriginalWorldNavigationSegment(X(12), Y(10), X(12), Y(20)), 1);
  EXPECT_EQ(QueryOriginalWorldNavigationSegment(X(12), Y(9), X(12), Y(21)), 1);  // land at both ends
  Land(12, 15);
  EXPECT_EQ(QueryOriginalWorldNavigationSegment(X(12), Y(10), X(12), Y(20)), 0);
}

TEST_F(Legs, OutsideATerrainWindowEverySurfaceLegIsOpen) {
  OriginalPoint a = {1000, 2000}, b = {1100, 2100};
  EXPECT_EQ(ProbeOriginalNavigationSurfaceSegment(&g_terrainSourceDesc, &a, &b, kShipBlockingClasses, 40960), 1);
  EXPECT_EQ(a.x, 1000);
  EXPECT_EQ(b.y, 2100);
  b = {1000 + 10 * 40960, 2000 - 3 * 40960};
  EXPECT_EQ(ProbeOriginalNavigationSurfaceSegment(&g_terrainSourceDesc, &a, &b, kShipBlockingClasses, 40960), 1);
  EXPECT_EQ(QueryOriginalNavigationSurfaceCellPassable(&g_terrainSourceDesc, 5, 5, 0xFFFFFFFF), 1);
  uint32_t route[3] = {1, 2, 3};
  EXPECT_EQ(
      TrimOriginalSurfaceNavigationRoute(&g_terrainSourceDesc, 0, 0, 500000, 0, route, 3, kShipBlockingClasses, 40960),
      0u);
}

TEST_F(Legs, TheTrimsKeepTheEarliestNodeThatSeesTheEnd) {
  // Water everywhere but a wall at column 20, rows 0 to 15, and a rock at
  // (25, 5); the route's nodes lie along row 18, south of the wall.
  AllWater(40, 30);
  for (int32_t r = 0; r <= 15; ++r) Land(20, r);
  Land(25, 5);
  std::vector<OriginalNavigationNode> nodes(5);
  int32_t columns[] = {0, 12, 20, 28, 30};
  for (int i = 1; i < 5; ++i) nodes[i].x = X(columns[i]), nodes[i].y = Y(18);
  g_worldNodes = nodes.data();
  g_worldNodeCount = 5;
  struct Case {
    const char* label;
    int32_t sx, sy, ex, ey;
    std::vector<uint32_t> route;
  } cases[] = {
      {"both ends at sea", X(10), Y(10), X(30), Y(10), {2}},
      {"the end on land: only the start trims", X(10), Y(10), X(25), Y(5), {2, 3, 4}},
      {"a straight open leg", X(10), Y(20), X(30), Y(20), {}},
  };
  for (const Case& c : cases) {
    uint32_t route[4] = {1, 2, 3, 4};
    uint32_t n = TrimOriginalWorldNavigationRoute(c.sx, c.sy, c.ex, c.ey, route, 4);
    EXPECT_EQ(std::vector<uint32_t>(route, route + n), c.route) << c.label;
  }
  uint32_t route[4] = {1, 2, 3, 4};
  EXPECT_EQ(TrimOriginalNavigationRoute(nodes.data(), X(10), Y(20), X(30), Y(20), route, 4), 1u);  // no direct test
  EXPECT_EQ(TrimOriginalWorldNavigationRoute(0, 0, X(30), Y(10), route, kNoRoute), kNoRoute);
}
