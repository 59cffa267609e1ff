// The map scene in the memory back buffer: the picture, the track in
// index 180 and the planned route in index 56, the town marker frames by
// the filters, the fleet bars' heights, and the wind arrows' frames and
// mirroring by direction.
#include "entity/world_geometry.h"
#include "map_fixture.h"

namespace {

class MapScene : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Load();
    memset(g_backBufferSurface->pixels, 0, static_cast<size_t>(g_backBufferSurface->pitch) * 600);
  }
  static uint8_t Pixel(int32_t x, int32_t y) { return g_backBufferSurface->pixels[y * g_backBufferSurface->pitch + x]; }
  static void Render() {
    RECT r = OriginalViewportRectangle();
    RenderCaribbeanMapScene(Control(1000), &r, &r);
  }
  static int32_t WorldX(int32_t sx) { return (sx - demo_map::kViewport.left) * kMapScaleX; }
  static int32_t WorldY(int32_t sy) { return (sy - demo_map::kViewport.top) * kMapScaleY; }
  // Rows of the bar's column that the draw filled: the clip is inclusive,
  // so a bar of height n shows n + 1 rows.
  static int BarRows(int32_t k) {
    RECT r{};
    ResolveOriginalRootControlRectangle(g_currentUiRoot, 90 + k, &r);
    int rows = 0;
    for (int32_t y = 0; y < 600; ++y) rows += Pixel(r.left + 8, y) != 0;
    return rows;
  }
  static void DrawBar(int32_t k) {
    RECT r{};
    ResolveOriginalRootControlRectangle(g_currentUiRoot, 90 + k, &r);
    RECT clip = r;
    DrawOriginalCaribbeanFleetBar(Control(90 + k), &clip, &r);
  }
};

TEST_F(MapScene, TheTrackAndThePlannedRouteAreDrawnInTheirColours) {
  flagship_->header.x = WorldX(200), flagship_->header.y = WorldY(300);
  ScheduleOriginalShipWorldRoute(flagship_, WorldX(400), WorldY(300));
  ASSERT_TRUE(RoutePlanned());
  OriginalEntity* older = AllocateOriginalEntityByClass(13);
  OriginalEntity* newest = AllocateOriginalEntityByClass(13);
  older->x = WorldX(100), older->y = WorldY(420);
  newest->x = WorldX(160), newest->y = WorldY(420);
  ASSERT_EQ(g_entityClassSlots[13].head, newest);
  Render();
  EXPECT_EQ(Pixel(300, 300), kMapRouteColour);
  EXPECT_EQ(Pixel(130, 420), kMapTrackColour) << "between the two track points";
  EXPECT_EQ(Pixel(180, 360), kMapTrackColour) << "from the newest point to the flagship";
  EXPECT_EQ(Pixel(600, 450), kSea) << "the picture";
  EXPECT_EQ(Pixel(450, 300), kSea) << "the route ends at its point";
}

TEST_F(MapScene, TownMarkersShowWhetherTheyMeetEveryActiveFilter) {
  struct Case {
    uint32_t town;
    uint8_t nation;
    uint32_t frame;
  };
  // The nation filter set to Pirate, compared as nation 6.
  const Case cases[] = {{10, 6, 1}, {11, 1, 0}, {12, 6, 2}, {13, 6, 3}, {14, 2, 3}};
  for (const Case& c : cases) {
    Populate(c.town, 1000000 * static_cast<int32_t>(c.town), 50000000);
    g_townRecords[c.town].knownNation = c.nation;
  }
  TeardownOriginalCaribbeanMapView(nullptr);
  Load();
  g_mapFilterNation = 5;
  g_mapFilterMask = 0x40;
  g_mapSelectedIndex = 12;
  og_alias_g_shipDestinationTownIndex = 13;
  UpdateOriginalCaribbeanMarkerFrames();
  og_alias_g_shipDestinationTownIndex = 14;
  ASSERT_NE(Marker(14), nullptr);
  Marker(14)->header.animation.stepNode = nullptr;
  UpdateOriginalCaribbeanMarkerFrames();
  for (const Case& c : cases) {
    ASSERT_NE(Marker(static_cast<int32_t>(c.town)), nullptr);
    uint32_t frame = c.town == 13 ? 1 : c.frame;  // 13 is no longer the destination
    EXPECT_EQ(Marker(static_cast<int32_t>(c.town))->header.animation.stepNode, OriginalMapSpriteFrame(22, frame))
        << c.town;
  }
  g_mapFilterMask = 0;
  UpdateOriginalCaribbeanMarkerFrames();
  EXPECT_EQ(Marker(10)->header.animation.stepNode, OriginalMapSpriteFrame(22, 0)) << "no filter, no match frame";
}

TEST_F(MapScene, SupplyBarsRiseWithTheStockOverTheNeedAndTheCrewBarNeedsAScale) {
  g_fleetFoodSupplyNeed = 2048.0f * 100;
  flagship_->cargoAmounts[0] = 25;
  DrawBar(0);
  RECT r{};
  ResolveOriginalRootControlRectangle(g_currentUiRoot, 90, &r);
  int32_t h = r.bottom - r.top;
  EXPECT_EQ(BarRows(0), h / 4 + 1);
  memset(g_backBufferSurface->pixels, 0, static_cast<size_t>(g_backBufferSurface->pitch) * 600);
  g_fleetRumSupplyNeed = 0;
  flagship_->cargoAmounts[1] = 1;
  DrawBar(1);
  EXPECT_EQ(BarRows(1), h + 1) << "no need: the full height";
  flagship_->cargoAmounts[5] = 0;
  DrawBar(2);
  EXPECT_EQ(BarRows(2), 0) << "no stock, no bar";
  g_fleetBarMaxTotal = 0;
  DrawBar(4);
  EXPECT_EQ(BarRows(4), 0) << "nobody aboard at activation";
  g_fleetBarMaxTotal = 80;
  DrawBar(4);
  EXPECT_EQ(BarRows(4), h * 40 / 80 + 1);
}

TEST_F(MapScene, WindArrowsPickTheirRowAndMirroringByDirection) {
  struct Case {
    uint8_t direction;
    uint32_t strength;
    uint32_t frame;
    uint32_t mirror;  // 1 left to right, 2 top to bottom
  };
  const Case cases[] = {{0, 1, 1, 0},   {4, 3, 43, 0},  {5, 2, 32, 2},  {8, 1, 1, 2},  {9, 1, 11, 3},
                        {12, 4, 44, 3}, {13, 5, 35, 1}, {15, 9, 19, 1}, {2, 12, 29, 0}};
  for (const Case& c : cases) {
    WindArrow a = OriginalWindArrowFor(c.direction, c.strength);
    EXPECT_EQ(a.frame, c.frame) << int{c.direction} << " " << c.strength;
    EXPECT_EQ(a.mirror, c.mirror) << int{c.direction};
  }
}

}  // namespace
