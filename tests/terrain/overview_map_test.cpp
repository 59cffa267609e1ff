// The overview minimap on a chunk of land, hills and deep water: the whole
// image is its brushes plus noise drawn row by row, each scroll case moves
// the kept image and draws only its strips, moves below an overview pixel
// keep the last origin, the three scales, and polygons that cannot be
// drawn.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "screens/battle/image_vars.h"
#include "terrain/overview_map.h"
#include "battle_mesh_fixture.h"
#include "view_cache_fixture.h"

namespace {

constexpr int kSide = kOverviewPixels;
constexpr uint16_t kGround = 40, kHills = 64, kDeep = 16, kNoColour = 300, kNoBrush = 200;
constexpr uint8_t kGroundBrush = 99, kHillsBrush = 33, kDeepBrush = 180;

// The camera whose overview origin at scale 512 is (kOrigin, kOrigin).
constexpr int32_t kOrigin = 1900 * 512;
constexpr int32_t kCameraX = kOrigin + 31072, kCameraY = kOrigin + 26656;

// World x of overview column c at scale 512 from kOrigin.
constexpr int32_t Column(int c) { return kOrigin + c * 512; }

MapBitsFileSpec Terrain() {
  MapBitsFileSpec file;
  file.polygons.push_back({MapBitsRectangle(Column(-300), Column(-300), Column(80), Column(400)), kGround});
  for (int y = -300; y < 400; y += 23)
    file.polygons.push_back({MapBitsRectangle(Column(-300), Column(y), Column(400), Column(y + 9)), kHills});
  file.polygons.push_back({MapBitsRectangle(Column(100), Column(30), Column(130), Column(90)), kDeep});
  return file;
}

class Overview : public ViewCacheTest {
 protected:
  void SetUp() override {
    ViewCacheTest::SetUp();
    // Distinct colours: every brush fills with its own index.
    for (uint32_t i = 0; i < 256; ++i) g_gamePaletteEntries[i] = i | (255 - i) << 8 | ((i * 7) & 255) << 16;
    context_.directDraw4 = draw_;
    g_uiRenderContext = &context_;
    InitializeBattleTerrainCache(kTerrainGridColumns, kTerrainGridRows);
    ASSERT_NE(g_overviewSurface, nullptr);
    g_activeViewId = kViewBattle;
    g_overviewScale = 512;
    g_terrainOverviewDirty = 1;
    g_previousOverviewX = g_previousOverviewY = 0;
  }
  void TearDown() override {
    ViewCacheTest::TearDown();
    g_uiRenderContext = nullptr;
    g_overviewScale = 0;
    g_terrainOverviewDirty = 0;
  }
  void Load(const MapBitsFileSpec& file) {
    WriteChunkFile("overview.VF", file);
    LoadMapBitsVectorFile("Data/MapBits/overview.VF", g_mapBitsChunk[0], 0);
  }
  std::vector<uint8_t> Image() { return Pixels(static_cast<ShimSurface*>(g_overviewSurface)); }
  // The image without noise at the present origin (drawn over the current
  // surface).
  std::vector<uint8_t> Plain() {
    const RECT all = {0, 0, kSide - 1, kSide - 1};
    DrawOriginalTerrainOverview(&all, OriginalOverviewScaleIndex(), nullptr);
    return Image();
  }
  uint32_t Update(int32_t x, int32_t y) {
    CameraAt(x, y);
    uint32_t before = g_originalRandCalls;
    UpdateOriginalTerrainOverview();
    return g_originalRandCalls - before;
  }
  DirectDrawContext context_{};
};

TEST_F(Overview, FullRedrawIsEachPixelsBrushPlusNoiseRowByRow) {
  Load(Terrain());
  RandReplica replica{OriginalRandState()};
  EXPECT_EQ(Update(kCameraX, kCameraY), 19600u);
  EXPECT_EQ(g_terrainOverviewDirty, 0);
  EXPECT_EQ(g_previousOverviewX, kOrigin);
  EXPECT_EQ(g_previousOverviewY, kOrigin);
  std::vector<uint8_t> noisy = Image(), plain = Plain();
  int wrong = 0;
  for (size_t i = 0; i < plain.size(); ++i) wrong += static_cast<uint8_t>(noisy[i] - plain[i]) != (replica.Next() & 3);
  EXPECT_EQ(wrong, 0);
  std::set<uint8_t> brushes(plain.begin(), plain.end());
  EXPECT_EQ(brushes, (std::set<uint8_t>{kHillsBrush, kGroundBrush, kOverviewBackground, kDeepBrush}));
  EXPECT_EQ(plain[50 * kSide + 110], kDeepBrush);
  EXPECT_EQ(plain[15 * kSide + 20], kGroundBrush);
  EXPECT_EQ(plain[15 * kSide + 90], kOverviewBackground);
}

TEST_F(Overview, EachScrollCaseMovesTheImageAndDrawsOnlyItsStrips) {
  Load(Terrain());
  struct Case {
    int dx, dy;  // overview pixels
  };
  const Case cases[] = {{5, 5}, {5, -5}, {5, 0}, {-5, 5}, {-5, -5}, {-5, 0}, {0, 5}, {0, -5}, {3, -17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.dx << ", " << c.dy);
    g_terrainOverviewDirty = 1;
    Update(kCameraX, kCameraY);
    std::vector<uint8_t> old = Image();
    uint32_t draws = Update(kCameraX + c.dx * 512, kCameraY + c.dy * 512);
    std::vector<uint8_t> moved = Image(), plain = Plain();
    int ax = std::abs(c.dx), ay = std::abs(c.dy);
    EXPECT_EQ(draws, static_cast<uint32_t>(kSide * ay + ax * (kSide - ay)));
    int wrongKept = 0, wrongDrawn = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        int fromX = x + c.dx, fromY = y + c.dy;
        bool kept = fromX >= 0 && fromX < kSide && fromY >= 0 && fromY < kSide;
        if (kept)
          wrongKept += moved[y * kSide + x] != old[fromY * kSide + fromX];
        else
          wrongDrawn += static_cast<uint8_t>(moved[y * kSide + x] - plain[y * kSide + x]) > 3;
      }
    EXPECT_EQ(wrongKept, 0);
    EXPECT_EQ(wrongDrawn, 0);
    EXPECT_EQ(g_previousOverviewX, kOrigin + c.dx * 512);
  }
}

TEST_F(Overview, MovesBelowAPixelKeepTheLastOriginAtEachScale) {
  Load(Terrain());
  for (int32_t scale : {256, 512, 1024}) {
    SCOPED_TRACE(scale);
    g_overviewScale = scale;
    g_terrainOverviewDirty = 1;
    // A camera whose overview origin lies on a pixel of this scale.
    int32_t x = kOrigin + ((scale * kSide - 9536) >> 1), y = kOrigin + ((scale * kSide - 18368) >> 1);
    Update(x, y);
    ASSERT_EQ(g_previousOverviewX, kOrigin);
    std::vector<uint8_t> image = Image();
    EXPECT_EQ(Update(x + scale - 1, y + scale - 1), 0u);
    EXPECT_EQ(g_previousOverviewX, kOrigin);
    EXPECT_EQ(Image(), image);
    EXPECT_EQ(Update(x + scale, y), static_cast<uint32_t>(kSide));
    EXPECT_EQ(g_previousOverviewX, kOrigin + scale);
    EXPECT_EQ(Update(x + scale, y + 141 * scale), 19600u) << "a move beyond the image redraws it";
  }
}

TEST_F(Overview, PolygonsWithoutABrushOrBeyondTheClipBuffersAreSkipped) {
  MapBitsFileSpec file;
  file.polygons.push_back({MapBitsRectangle(Column(10), Column(10), Column(30), Column(30)), kNoColour});
  file.polygons.push_back({MapBitsRectangle(Column(40), Column(10), Column(60), Column(30)), kNoBrush});
  // Each of its segments crosses the right edge: two clipped points a
  // segment outgrow the buffers though the outline fits them.
  MapBitsPolygonSpec zigzag{{}, kGround};
  for (int k = 0; k < 8150; ++k) {
    zigzag.points.push_back({Column(70), Column(40) + 4 * k});
    zigzag.points.push_back({Column(300), Column(40) + 4 * k + 2});
  }
  file.polygons.push_back(zigzag);
  file.polygons.push_back({MapBitsRectangle(Column(10), Column(100), Column(30), Column(120)), kHills});
  Load(file);
  Update(kCameraX, kCameraY);
  std::vector<uint8_t> plain = Plain();
  EXPECT_EQ(plain[20 * kSide + 20], kOverviewBackground);
  EXPECT_EQ(plain[20 * kSide + 50], kOverviewBackground);
  EXPECT_EQ(plain[60 * kSide + 100], kOverviewBackground);
  EXPECT_EQ(plain[110 * kSide + 20], kHillsBrush);
  POINT out[kMapBitsClipCapacity];
  const auto* polygons = static_cast<const MapBitsPolygon*>(g_mapBitsChunk[0]->polygons);
  const RECT all = {0, 0, kSide - 1, kSide - 1};
  EXPECT_EQ(ClipOriginalTerrainOverviewPolygon(&polygons[2], out, polygons[2].pointCount, &all), 0);
  EXPECT_EQ(ClipOriginalTerrainOverviewPolygon(&polygons[3], out, polygons[3].pointCount, &all), polygons[3].pointCount);
}

}  // namespace
