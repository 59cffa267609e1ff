// The main window's handler over the real load: filters keep their values
// through a press off and on, the nation filter's button is English, the
// chosen alert pressed again clears the mode, fly flags set the colours,
// zoom sets the camera and pan, travel orders need open water, a treasure
// at town 0 gives no rest advice, and Start Voyage from a port with goods
// on the dock warns first.
#include "entity/world_geometry.h"
#include "extras/map_pins.h"
#include "map_fixture.h"
#include "runtime/arena.h"

namespace {

class MapHandler : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Load();
  }
  void TearDown() override {
    ReleaseOriginalWorldMapGridBitmap();
    MapTest::TearDown();
  }
  // A grid of land with one open cell at the world point.
  static void OpenWaterAt(int32_t x, int32_t y) {
    ReleaseOriginalWorldMapGridBitmap();
    g_worldMapGridBitmap = static_cast<uint8_t*>(OriginalMalloc(kWorldGridRows * kWorldGridRowBytes));
    memset(g_worldMapGridBitmap, 0, kWorldGridRows * kWorldGridRowBytes);
    g_worldMapGridRows = kWorldGridRows;
    SetOriginalWorldMapGridBit(x, y);
  }
  static uint32_t Payload(int32_t id, int state) { return Control(id)->visualPayloads[state]; }
  static uint32_t FramePayload(uint32_t entry, uint32_t frame) {
    return OriginalPayloadOf(OriginalMapSpriteFrame(entry, frame));
  }
};

TEST_F(MapHandler, AFilterPressedOffAndOnKeepsItsValueAndItsBit) {
  RightPress(10);  // open the import choices
  EXPECT_NE(g_worldMapFlags & kWorldMapImportListOpen, 0u);
  Press(14);  // "Cocoa"
  EXPECT_EQ(g_mapFilterMajorImport, 4);
  EXPECT_TRUE(Pressed(10));
  EXPECT_EQ(g_mapFilterMask, 0x02);
  EXPECT_EQ(g_worldMapFlags & kWorldMapImportListOpen, 0u);
  EXPECT_NE(Control(14)->flags & kControlHidden, 0u) << "the choices hide again";
  EXPECT_EQ(Payload(10, 0), FramePayload(7, 4));
  EXPECT_EQ(Payload(10, 2), FramePayload(14, 4));
  Press(10);  // off: the value stays, the look is entry A's in every state
  EXPECT_FALSE(Pressed(10));
  EXPECT_EQ(g_mapFilterMask, 0);
  EXPECT_EQ(g_mapFilterMajorImport, 4);
  EXPECT_EQ(Payload(10, 2), FramePayload(7, 4));
  Press(11);  // any press of the group turns it on again with the kept value
  EXPECT_EQ(g_mapFilterMask, 0x02);
  EXPECT_EQ(g_mapFilterMajorImport, 4);
}

TEST_F(MapHandler, TheNationsButtonWithItsListOpenIsEnglishAndWealthCountsDown) {
  RightPress(80);
  Press(80);
  EXPECT_EQ(g_mapFilterNation, 0);
  EXPECT_EQ(g_mapFilterMask, 0x40);
  RightPress(50);
  Press(52);  // "Low"
  EXPECT_EQ(g_mapFilterWealthButtonIndex, 2);
  EXPECT_EQ(g_mapFilterWealthTier, 0);
  Press(1007);  // find town: the bits go, the values and looks stay
  EXPECT_EQ(g_mapFilterMask, 0);
  EXPECT_EQ(g_mapFilterNation, 0);
  EXPECT_TRUE(Pressed(80));
}

TEST_F(MapHandler, TheChosenAlertPressedAgainClearsTheModeAndLightsAttacked) {
  EXPECT_TRUE(Pressed(3000)) << "mode 2 at activation";
  Press(3001);
  EXPECT_EQ(g_mapAlertMode, 4);
  EXPECT_TRUE(Pressed(3001));
  EXPECT_FALSE(Pressed(3000));
  Press(3001);
  EXPECT_EQ(g_mapAlertMode, 0);
  EXPECT_FALSE(Pressed(3001));
  EXPECT_TRUE(Pressed(3005));
  Press(3005);
  EXPECT_EQ(g_mapAlertMode, 0x40);
  EXPECT_EQ(g_mapAlertButtonIndex, 5);
  ASSERT_FALSE(QueuedMovies().empty());
  for (const std::string& path : QueuedMovies()) EXPECT_EQ(path.rfind("gfx/ad/cnk/cnack", 0), 0u) << path;
}

TEST_F(MapHandler, AFlyFlagSetsTheNationalityAndAgainTakesItDown) {
  Press(4002);
  EXPECT_EQ(og_alias_g_currentNationality, 2);
  Press(4003);
  EXPECT_EQ(og_alias_g_currentNationality, 3);
  EXPECT_FALSE(Pressed(4002));
  Press(4003);
  EXPECT_EQ(og_alias_g_currentNationality, 7);
  EXPECT_EQ(Control(4000)->visualKinds[2], kVisualAnimation) << "the pressed state waves";
  EXPECT_EQ(Payload(4000, 2), OriginalPayloadOf(&g_mapFlagAnimations[0]));
}

TEST_F(MapHandler, ZoomInCentresTheFlagshipAndZoomOutResetsTheCamera) {
  Press(1002);
  RECT v = OriginalViewportRectangle();
  EXPECT_EQ(v.left, demo_map::kViewport.left);
  EXPECT_NE(g_worldMapFlags & kWorldMapZoomed, 0u);
  EXPECT_NE(g_presentationFlags & kPresentationMapZoomed, 0u);
  int32_t cx = kPortRoyalX - (v.right / 2) * kZoomedMapScaleX, cy = kPortRoyalY - (v.bottom / 2) * kZoomedMapScaleY;
  EXPECT_EQ(g_cameraOriginX, cx);
  EXPECT_EQ(g_cameraOriginY, cy);
  EXPECT_EQ(g_mapPanOffsetX, cx / kZoomedMapScaleX - v.left);
  EXPECT_EQ(g_mapPanOffsetY, cy / kZoomedMapScaleY - v.top);
  Press(1003);
  EXPECT_EQ(g_worldMapFlags & kWorldMapZoomed, 0u);
  EXPECT_EQ(g_cameraOriginX, 0);
  EXPECT_EQ(g_cameraOriginY, 0);
}

TEST_F(MapHandler, ASeaPressPlansAWorldRouteALandPressNothing) {
  int32_t sx = 300, sy = 200, wx = 0, wy = 0;
  ScreenToWorld(sx, sy, &wx, &wy);
  OpenWaterAt(wx, wy);
  Press(1000, sx + 20, sy);  // land: no order
  EXPECT_FALSE(RoutePlanned());
  EXPECT_EQ(g_worldMapFlags & kWorldMapVoyage, 0u);
  g_worldMapFlags &= ~kWorldMapFlagshipSelected;
  Press(1000, sx, sy);  // the flagship not selected: no order either
  EXPECT_FALSE(RoutePlanned());
  g_worldMapFlags |= kWorldMapFlagshipSelected | kWorldMapAnchored;
  Press(1000, sx, sy);
  EXPECT_TRUE(RoutePlanned());
  EXPECT_EQ(g_worldMapFlags & (kWorldMapVoyage | kWorldMapCruising), kWorldMapVoyage | kWorldMapCruising);
  EXPECT_EQ(g_worldMapFlags & kWorldMapAnchored, 0u);
  EXPECT_EQ(g_mapAlertMode, kMapAlertDefault);
  EXPECT_EQ(g_mapSelectedTown, -1);
}

TEST_F(MapHandler, ATreasureAtTownSiteZeroPlansTheRouteWithoutTheRestAdvice) {
  for (uint32_t town : {0u, 3u}) {
    Populate(town, 40000000 + 1000000 * static_cast<int32_t>(town), 50000000);
    g_townRecords[town].townFlags = 1;  // discovered, status tier 0
    OriginalSceneryEntity* treasure =
        CreateOriginalMapMarker(static_cast<int32_t>(town) + kTreasureMarkerBase, kMarkerTreasure, 0, 0,
                                reinterpret_cast<void*>(&DrawOriginalCaribbeanMapMarker));
    ResetOriginalMovieRequests(1);
    g_hoveredEntity = &treasure->header;
    Press(1000);
    EXPECT_EQ(og_alias_g_shipDestinationTownIndex, static_cast<int16_t>(town));
    EXPECT_EQ(g_mapSelectedTown, static_cast<int16_t>(town));
    EXPECT_EQ(flagship_->destinationTown, town) << "the town route's planner ran";
    EXPECT_EQ(Queued("gfx/ad/fm/fmrest1.smk"), town != 0) << town;
  }
}

TEST_F(MapHandler, StartVoyageFromPortWithGoodsOnTheDockWarnsEvenWithShipsShortOfSailors) {
  flagship_->header.flags |= kShipInPort;
  flagship_->sailorCount = 0;
  og_pack_g_dockBattleRecord.record.goods[0] = 5;
  ASSERT_NE(ComputeOriginalPostBattleRecordGrandTotal(&og_alias_g_dockBattleRecord), 0);
  Press(87);
  EXPECT_NE(g_dockWarningRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(g_shipsInDockRoot->flags & kRootOpen, 0u);
  EXPECT_NE(g_currentUiRoot->handler, nullptr);
  EXPECT_TRUE(Pressed(87));
  OriginalFunction004204a0(&og_pack_g_dockBattleRecord.record, 0);
  CloseOriginalControlRoot(g_dockWarningRoot);
  Press(87);  // no goods, a ship short of sailors: its panel, the map without its handler
  EXPECT_NE(g_shipsInDockRoot->flags & kRootOpen, 0u);
  EXPECT_EQ(g_currentUiRoot->handler, nullptr);
}

TEST_F(MapHandler, ARightPressDragsTheIdleZoomedMapAndATownMarkerOpensItsInformation) {
  Press(1002);
  g_mapDragDeltaX = 5, g_mapDragDeltaY = 7;
  OriginalControlEvent right{kUiEventRightPressed, g_currentUiRoot, Control(1000), 100, 120, 0, 0, 4};
  HandleOriginalCaribbeanMapScreen(&right);
  EXPECT_EQ(g_currentUiRoot->handler, HandleOriginalCaribbeanMapDrag);
  EXPECT_NE(g_currentUiRoot->flags & kUiEventPointerPoll, 0u);
  EXPECT_EQ(g_mapDragStartX, 95);
  OriginalControlEvent poll{kUiEventPointerPoll, g_currentUiRoot, nullptr, 140, 150, 0, 0, 4};
  HandleOriginalCaribbeanMapDrag(&poll);
  EXPECT_EQ(g_mapPanOffsetX, 140);
  EXPECT_EQ(g_currentUiRoot->handler, HandleOriginalCaribbeanMapDrag) << "the right button still held";
  poll.buttons = 0;
  HandleOriginalCaribbeanMapDrag(&poll);
  EXPECT_EQ(g_mapDragDeltaX, 140 - 95);
  EXPECT_EQ(g_mapDragDeltaY, 150 - 113);
  EXPECT_EQ(g_currentUiRoot->flags & kUiEventPointerPoll, 0u);
  EXPECT_EQ(g_currentUiRoot->handler, MapPinsHandleOriginalCaribbeanMapScreen);
  // Under way: no drag, but the hovered town's information opens.
  g_worldMapFlags |= kWorldMapVoyage;
  g_hoveredEntity = &Marker(static_cast<int32_t>(kPortRoyal))->header;
  HandleOriginalCaribbeanMapScreen(&right);
  EXPECT_EQ(g_currentUiRoot->handler, MapPinsHandleOriginalCaribbeanMapScreen);
  EXPECT_EQ(g_mapSelectedTown, static_cast<int16_t>(kPortRoyal));
  EXPECT_NE(g_townInfoRoot->flags & kRootOpen, 0u);
}

}  // namespace
