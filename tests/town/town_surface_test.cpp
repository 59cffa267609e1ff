// The town building surface on an 8-bit test surface: filled polygons
// against hand-computed byte maps, headings, feature points, extents, wall
// links, a powder barrel's set-up and the overview outlines.
#include "town/town_surface.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "entity/entity.h"
#include "fixtures/byte_writer.h"
#include "fixtures/map_bits_writer.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/town_files.h"
#include "gfx/display_context.h"
#include "platform/ddraw_types.h"
#include "platform/shim_create.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/town_detail_vectors.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kBarn = 0, kTurret = 48, kWall = 45, kOtherWall = 46, kPowderBarrel = 65;

MapBitsPolygonSpec Poly(uint16_t kind, std::vector<MapBitsPointSpec> points) {
  MapBitsPolygonSpec p;
  p.points = std::move(points);
  p.colourIndex = kind;
  return p;
}

// A closed square of side units from the corner, corners clockwise.
std::vector<MapBitsPointSpec> Square(int32_t x, int32_t y, int32_t side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

class TownSurfaceTest : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    InitializeOriginalSurfaceLock();
    void* out = nullptr;
    ASSERT_EQ(ShimDirectDrawCreate(nullptr, &out, nullptr), 0);
    draw1_ = static_cast<DrawFace*>(out);
    ASSERT_EQ(draw1_->table->QueryInterface(draw1_, &IID_IDirectDraw4, &out), 0);
    g_directDrawDevice = static_cast<DrawFace*>(out);
    InitializeOriginalTownScratchSurface();
    ASSERT_NE(g_townBuildingSurface, nullptr);
    ASSERT_EQ(InitializeOriginalTownSurfacePalette(), 1);
    FillOriginalSurface(Surface(), 0);
    CacheOriginalTownSurfacePixels(g_townBuildingSurface);
    mkdir("Data", 0755), mkdir("Data/Bases", 0755);
    g_townDrawOriginX = g_townDrawOriginY = 0;
  }
  void TearDown() override {
    for (OriginalBuilding* b : made_) b->spotPoints = nullptr, b->spotCount = 0;
    for (uint32_t kind : loaded_) ReleaseMapBitsChunk(OriginalTownDetailVector(kind, 0));
    auto* surface = Surface();
    surface->table->Release(surface);
    g_townBuildingSurface = nullptr;
    g_townSurfaceLockDesc = {};
    if (g_terrainPalette != nullptr) g_terrainPalette->table->Release(g_terrainPalette);
    g_terrainPalette = nullptr;
    g_directDrawDevice->table->Release(g_directDrawDevice);
    draw1_->table->Release(draw1_);
    g_directDrawDevice = nullptr;
    g_overviewScale = 0;
    LandWorld::TearDown();
  }

  ShimSurface* Surface() { return static_cast<ShimSurface*>(g_townBuildingSurface); }
  void Outline(uint32_t kind, std::vector<MapBitsPolygonSpec> polygons) {
    MapBitsFileSpec file;
    file.polygons = std::move(polygons);
    std::string path = "Data/Bases/k" + std::to_string(kind) + ".vf";
    ByteWriter w;
    std::vector<uint8_t> bytes = WriteTownDetailVectorFile(file);
    w.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(w.WriteFile(path));
    ASSERT_EQ(LoadOriginalTownDetailVectorFile(path.c_str(), OriginalTownDetailVector(kind, 0)), 1);
    loaded_.push_back(kind);
  }
  OriginalBuilding* Building(int32_t kind, int32_t x, int32_t y, int32_t headingIndex = 0) {
    auto* b = reinterpret_cast<OriginalBuilding*>(AllocateOriginalEntityByClass(kBuildingClass));
    b->header.x = static_cast<uint32_t>(x), b->header.y = static_cast<uint32_t>(y);
    b->placeX = x, b->placeY = y, b->kind = kind, b->headingIndex = headingIndex;
    made_.push_back(b);
    return b;
  }
  uint8_t Pixel(int32_t x, int32_t y) {
    return static_cast<const uint8_t*>(g_townSurfaceLockDesc.lpSurface)[y * g_townSurfaceLockDesc.lPitch + x];
  }
  // The rows from the corner, one character a pixel: '.' open ground, a
  // letter the class the legend gives it.
  void ExpectMap(int32_t x, int32_t y, const std::vector<std::string>& rows, const std::string& label) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        char ch = rows[r][c];
        uint8_t want = ch == 'w' ? 87 : ch == 's' ? 63 : ch == 'c' ? 92 : ch == 'b' ? 133 : ch == 'a' ? 107 : 0;
        EXPECT_EQ(Pixel(x + static_cast<int32_t>(c), y + static_cast<int32_t>(r)), want)
            << label << " at " << c << "," << r;
      }
  }

  DrawFace* draw1_ = nullptr;
  std::vector<uint32_t> loaded_;
  std::vector<OriginalBuilding*> made_;
  ScratchTree tree_;
};

// A building at place (1280, 1280) stands at pixel (10, 10); its points are
// taken from the centre of its wall polygons' box ((0, 0) without one), 8
// detail units a pixel: the triangle's wall box centres it at (16, 16).
TEST_F(TownSurfaceTest, PolygonsFillInteriorAndOutlineWithTheirClass) {
  struct Case {
    const char* label;
    int32_t corner;
    std::vector<MapBitsPolygonSpec> polygons;
    std::vector<std::string> map;
  } cases[] = {
      {"triangle", 8,
       {Poly(87, {{0, 0}, {32, 0}, {0, 32}})},
       {"wwwww.", "ww.w..", "w.w...", "ww....", "w.....", "......"}},
      // A spot polygon is read 8 units (one pixel) lower.
      {"spot square", 10, {Poly(63, Square(0, 0, 32))}, {"......", "sssss.", "sssss.", "sssss.", "sssss.", "sssss.", "......"}},
      {"later overwrites", 10,
       {Poly(133, Square(0, 0, 32)), Poly(92, {{0, 0}, {32, 0}, {0, 32}})},
       {"ccccc.", "ccbcb.", "cbcbb.", "ccbbb.", "cbbbb.", "......"}},
      {"anchor", 10, {Poly(107, Square(0, 0, 16))}, {"aaa...", "aaa...", "aaa...", "......"}},
      {"kind 0 is not drawn", 10, {Poly(0, Square(0, 0, 32))}, {"......", "......", "......", "......", "......"}},
  };
  for (Case& c : cases) {
    FillOriginalSurface(Surface(), 0);
    Outline(kBarn, c.polygons);
    OriginalBuilding* b = Building(kBarn, 1280, 1280);
    StampOriginalTownObjectPolygons(Surface(), b, b->placeX, b->placeY);
    ExpectMap(c.corner, c.corner, c.map, c.label);
    ReleaseMapBitsChunk(OriginalTownDetailVector(kBarn, 0));
  }
}

TEST_F(TownSurfaceTest, ErasingFillsEveryPolygonKindZeroIncludedWithClass92) {
  Outline(kBarn, {Poly(0, Square(0, 0, 32)), Poly(87, Square(64, 0, 16))});
  OriginalBuilding* b = Building(kBarn, 1280, 1280);
  StampOriginalTownObjectPolygons(Surface(), b, b->placeX, b->placeY);
  // The wall's box (64, 0)-(80, 16) centres the outline at (40, 8).
  EXPECT_EQ(Pixel(6, 10), 0);
  EXPECT_EQ(Pixel(14, 10), 87);
  EraseOriginalTownObjectPolygons(Surface(), b, b->placeX, b->placeY);
  ExpectMap(5, 9, {"ccccc...ccc.", "ccccc...ccc.", "ccccc...ccc.", "ccccc.......", "ccccc.......", "............"},
            "erased");
}

TEST_F(TownSurfaceTest, APolygonPartlyOffTheSurfaceWritesOnlyInsideIt) {
  Outline(kBarn, {Poly(87, Square(0, 0, 32))});
  // The square spans pixels -2..2 around its place. Right edge: columns
  // 637..639 only; nothing wraps into the next row.
  OriginalBuilding* right = Building(kBarn, 639 * 128, 22 * 128);
  StampOriginalTownObjectPolygons(Surface(), right, right->placeX, right->placeY);
  EXPECT_EQ(Pixel(636, 22), 0);
  for (int32_t x = 637; x < 640; ++x) EXPECT_EQ(Pixel(x, 22), 87) << x;
  for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(Pixel(x, 23), 0) << x;
  // Left of the origin: only column 0 of the square that spans -4..0.
  g_townDrawOriginX = 1280;
  OriginalBuilding* left = Building(kBarn, 1024, 42 * 128);
  StampOriginalTownObjectPolygons(Surface(), left, left->placeX, left->placeY);
  EXPECT_EQ(Pixel(0, 42), 87);
  EXPECT_EQ(Pixel(1, 42), 0);
  for (int32_t x = 636; x < 640; ++x) EXPECT_EQ(Pixel(x, 41), 0) << x;
  // A huge outline wholly off the surface writes nothing at all.
  Outline(kTurret, {Poly(87, Square(0, 0, 1 << 20))});
  FillOriginalSurface(Surface(), 0);
  OriginalBuilding* huge = Building(kTurret, 0, 0);
  huge->header.x = huge->header.y = 0;
  StampOriginalTownObjectPolygons(Surface(), huge, 100000000, 100000000);
  for (int32_t y = 0; y < 640; y += 13)
    for (int32_t x = 0; x < 640; x += 13) ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
}

TEST_F(TownSurfaceTest, HeadingsByKindIndexAndAngle) {
  constexpr float kDegree = 3.14159265358979f / 180.0f;
  struct Case {
    int32_t kind, index;
    float degrees;
    uint8_t heading;
  } cases[] = {
      {kBarn, 0, 0, 0},     {kBarn, 1, 0, 223},  {kBarn, 3, 0, 159},  {kBarn, 7, 0, 31},   {kBarn, 8, 0, 255},
      {37, 3, 0, 255},      {45, 0, -90, 192},   {74, 0, -180, 128},  {79, 0, -270, 64},   {49, 0, 90, 255},
      {162, 5, 0, 0},       {177, 2, -90, 0},
  };
  for (const Case& c : cases) {
    OriginalBuilding b{};
    b.kind = c.kind, b.headingIndex = c.index, b.angle = static_cast<double>(c.degrees * kDegree);
    EXPECT_EQ(SelectOriginalTownPolygonHeading(&b), c.heading) << c.kind << " " << c.index << " " << c.degrees;
  }
}

// Heading index 2 turns by 192: (x, y) becomes (y, -x). The wall is 40 x 20
// detail units with its centre at (20, 10).
TEST_F(TownSurfaceTest, FeaturePointsAndBoxFromTheTurnedPolygons) {
  Outline(kBarn, {Poly(87, MapBitsRectangle(0, 0, 40, 20)), Poly(63, Square(0, 0, 4)), Poly(63, Square(30, 10, 4)),
                  Poly(92, Square(18, 8, 4)), Poly(107, Square(36, 16, 4))});
  OriginalBuilding* b = Building(kBarn, 100000, 200000, 2);
  int32_t spots[6] = {0, 0, 77, 0, 0, 88};
  b->spotPoints = spots, b->spotCount = 2;
  StampOriginalTownObjectPolygons(Surface(), b, b->placeX, b->placeY);
  EXPECT_EQ(b->boxLeft, 99840);
  EXPECT_EQ(b->boxTop, 199680);
  EXPECT_EQ(b->boxRight, 100160);
  EXPECT_EQ(b->boxBottom, 200320);
  ExtractOriginalTownObjectFeaturePositions(b, b->placeX, b->placeY);
  EXPECT_EQ(spots[0], 99872);
  EXPECT_EQ(spots[1], 200288);
  EXPECT_EQ(spots[2], 77);
  EXPECT_EQ(spots[3], 100032);
  EXPECT_EQ(spots[4], 199808);
  EXPECT_EQ(spots[5], 88);
  EXPECT_EQ(b->centreX, 100000);
  EXPECT_EQ(b->centreY, 200000);
  EXPECT_EQ(b->anchorX, 100128);
  EXPECT_EQ(b->anchorY, 199712);
}

TEST_F(TownSurfaceTest, AKindWithoutAnOutlineStampsNothingAndKeepsItsBoxEmpty) {
  OriginalBuilding* b = Building(kTurret, 1280, 1280);
  StampOriginalTownObjectPolygons(Surface(), b, b->placeX, b->placeY);
  UpdateOriginalBuildingPolygonExtents(b);
  EXPECT_EQ(b->boxLeft, 0);
  EXPECT_EQ(b->boxRight, 0);
  EXPECT_EQ(b->extentRightX, 0);
  EXPECT_EQ(Pixel(10, 10), 0);
}

// The first point is the rightmost; ties on x go to the larger y.
TEST_F(TownSurfaceTest, ExtentsAreTheTurnedWallOutlinesLeftAndRightPoints) {
  Outline(kBarn, {Poly(87, {{40, 14}, {20, 20}, {0, 8}, {0, 2}, {20, 0}, {40, 4}})});
  OriginalBuilding* b = Building(kBarn, 5000, 7000);
  UpdateOriginalBuildingPolygonExtents(b);
  EXPECT_EQ(b->extentLeftX, 4680);
  EXPECT_EQ(b->extentLeftY, 6968);
  EXPECT_EQ(b->extentRightX, 5320);
  EXPECT_EQ(b->extentRightY, 7064);
  EXPECT_EQ(b->extentMinY, 6968);
  EXPECT_EQ(b->extentMaxY, 7064);
}

void Box(OriginalBuilding* b, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  b->boxLeft = left, b->boxTop = top, b->boxRight = right, b->boxBottom = bottom;
}

TEST_F(TownSurfaceTest, AProbeInsideATurretAndAWallLinksTheWallWithTheFixedFlag) {
  // Frame code 271 moves probe A by heading 0: 1,500 units up.
  OriginalBuilding* wall = Building(kWall, 100000, 100000);
  Box(wall, 99900, 99900, 100100, 100100);
  wall->frameCode = 271;
  OriginalBuilding* turret = Building(kTurret, 100000, 98500);
  Box(turret, 99950, 98450, 100050, 98550);
  OriginalBuilding* other = Building(kOtherWall, 100000, 98500);
  Box(other, 99990, 98490, 100010, 98510);
  OriginalBuilding* away = Building(kOtherWall, 100000, 98000);
  Box(away, 99990, 98000, 100010, 98499);
  LinkOriginalTownBuildingNeighbors();
  EXPECT_EQ(wall->wallNeighbourA, other);
  EXPECT_EQ(wall->wallNeighbourAFixed, 1);
  EXPECT_EQ(wall->wallNeighbourB, nullptr);
}

TEST_F(TownSurfaceTest, FrameCodeRulesAndTheirFixedFlags) {
  // A turret and a wall whose boxes hold every probe.
  OriginalBuilding* turret = Building(kTurret, 0, 0);
  Box(turret, 0, 0, 200000, 200000);
  OriginalBuilding* other = Building(kOtherWall, 0, 0);
  Box(other, 0, 0, 200000, 200000);
  struct Case {
    int16_t frameCode;
    bool linkA, linkB;
    uint8_t fixedA, fixedB;
  } cases[] = {
      {272, true, false, 1, 0}, {270, false, true, 0, 1}, {271, true, false, 1, 0}, {269, false, true, 0, 1},
      {274, false, true, 0, 1}, {279, true, false, 1, 0}, {284, false, true, 0, 1}, {289, true, false, 1, 0},
      {228, true, true, 0, 0},  {229, true, true, 0, 0},  {238, true, true, 0, 0},  {288, true, true, 0, 0},
      {300, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    OriginalBuilding* wall = Building(kWall, 100000, 100000);
    wall->frameCode = c.frameCode;
    LinkOriginalTownBuildingNeighbors();
    EXPECT_EQ(wall->wallNeighbourA, c.linkA ? other : nullptr) << c.frameCode;
    EXPECT_EQ(wall->wallNeighbourB, c.linkB ? other : nullptr) << c.frameCode;
    EXPECT_EQ(wall->wallNeighbourAFixed, c.fixedA) << c.frameCode;
    EXPECT_EQ(wall->wallNeighbourBFixed, c.fixedB) << c.frameCode;
    ReleaseOriginalEntity(&wall->header);
    made_.pop_back();
  }
}

TEST_F(TownSurfaceTest, APowderBarrelLeavesClass92AndIsReleased) {
  constexpr uint32_t kTown = 5;
  g_townIconPositionsX[kTown] = {40960 + 1280, 40960 + 1280, 0};
  og_alias_g_battleTownIndex = kTown;
  Outline(kPowderBarrel, {Poly(133, Square(0, 0, 16))});
  OriginalBuilding* barrel = Building(kPowderBarrel, 2560, 2560);
  SetupOriginalTownObjectSurfaces();
  og_alias_g_battleTownIndex = static_cast<uint32_t>(-1);
  EXPECT_EQ(g_townDrawOriginX, 1280);
  EXPECT_NE(barrel->header.flags & kEntityReleased, 0U);
  EXPECT_EQ(og_alias_g_buildingListCount, 0U);
  ExpectMap(10, 10, {"ccc.", "ccc.", "ccc.", "...."}, "barrel");
  made_.clear();
}

TEST_F(TownSurfaceTest, OverviewOutlinesLandAtTheScaledPoints) {
  // A wall square of 64 units and an outline square of 32 around the centre
  // (32, 32): at scale 512 (d = 32) the wall is the ring 1 pixel out, the
  // outline the point itself; at scale 0 d is 1.
  Outline(kBarn, {Poly(87, Square(0, 0, 64)), Poly(79, Square(16, 16, 32))});
  OriginalBuilding* b = Building(kBarn, 0, 0);
  struct Case {
    int32_t scale, half;
  } cases[] = {{512, 1}, {0, 32}};
  for (const Case& c : cases) {
    std::vector<uint8_t> pixels(100 * 100, 0);
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d, d.dwWidth = d.dwHeight = 100, d.lPitch = 100, d.lpSurface = pixels.data();
    d.ddpfPixelFormat.dwRGBBitCount = 8;
    RECT clip{0, 0, 99, 99};
    g_overviewScale = c.scale;
    DrawOriginalTownObjectPolygonOutlines(b, 50, 50, &d, &clip);
    auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y * 100 + x)]; };
    int32_t h = c.half;
    for (int32_t k = -h; k <= h; ++k) {
      EXPECT_EQ(at(50 + k, 50 - h), 34) << c.scale << " top " << k;
      EXPECT_EQ(at(50 + k, 50 + h), 34) << c.scale << " bottom " << k;
      EXPECT_EQ(at(50 - h, 50 + k), 34) << c.scale << " left " << k;
      EXPECT_EQ(at(50 + h, 50 + k), 34) << c.scale << " right " << k;
    }
    EXPECT_EQ(at(50 + h + 1, 50), 0) << c.scale;
    EXPECT_EQ(at(50, 50), c.scale == 512 ? 156 : 0) << c.scale;
  }
}

}  // namespace
