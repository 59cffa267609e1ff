// The map's waiting panels over the real load: the arrival's four choices
// (dock, cruise and anchor, the beach landing, the close box), the choice
// after an ended cruise that must be made, the dock warning's texts and its
// fee, and the ships left in dock until one remains and sails.
#include "screens/sea/map_panels.h"

#include "entity/action_tree.h"
#include "map_fixture.h"
#include "screens/sea/front_port_strings.h"
#include "ships/fleet.h"
#include "ships/ship_actions.h"
#include "ships/ship_type_tables.h"

namespace {

constexpr int32_t kNoControl = -1000;

class MapPanels : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    BuildOriginalFrontPortStringTable();
    Load();
    g_pendingViewCallback = nullptr;
  }
  static void SendTo(OriginalUiRoot* root, uint32_t code, int32_t id = kNoControl) {
    OriginalControlEvent event{};
    event.code = code;
    event.root = root;
    event.control = id == kNoControl ? nullptr : FindOriginalRootControl(root, id);
    ASSERT_TRUE(id == kNoControl || event.control != nullptr) << id;
    ASSERT_NE(root->handler, nullptr);
    root->handler(&event);
  }
  // The caption, or the buffer a long text is shown from.
  static const char* Text(OriginalUiRoot* root, int32_t id) {
    OriginalControlNode* c = FindOriginalRootControl(root, id);
    return (c->flags & kControlTextBuffer) != 0 ? OriginalPayloadTarget<char>(c->value) : c->caption;
  }
  static bool IsOpen(const OriginalUiRoot* root) { return (root->flags & kRootOpen) != 0; }
  static bool PanelPressed(OriginalUiRoot* root, int32_t id) {
    return (FindOriginalRootControl(root, id)->flags & kControlPressed) != 0;
  }
  static bool MapHasHandler() { return g_currentUiRoot->handler != nullptr; }
  static bool AlertsDisabled() {
    for (int32_t id = kMapFirstAlertControl; id < kMapFirstAlertControl + kMapAlertControlCount; ++id)
      if ((Control(id)->flags & kControlDisabled) == 0) return false;
    return true;
  }
  OriginalShip* AddFleetShip(int32_t x, int32_t y) {
    OriginalShip* ship = CreateOriginalShip(3, kAllegiancePlayer);
    EXPECT_NE(ship, nullptr);
    AttachOriginalShipToFleet(ship, flagship_);
    ship->header.x = x, ship->header.y = y;
    return ship;
  }
  static bool BlackFadeToward() {
    for (uint32_t entry : g_targetPalette)
      if ((entry & 0xffffff) != 0) return false;
    return (g_presentationFlags & kPresentationFadedOut) != 0;
  }
};

TEST_F(MapPanels, ArrivalNamesTheTownOrTheBeachAndTakesTheMapsHandler) {
  struct Case {
    int16_t town;
    std::string title;
  } cases[] = {{static_cast<int16_t>(kPortRoyal), std::string("Arrived at ") + g_townNames[kPortRoyal]},
               {85, std::string("Arrived at ") + g_townNames[85]},
               {-1, "Arrived at Beach"},  // a sea press stores -1
               {86, "Arrived at Beach"}};
  for (const Case& c : cases) {
    g_mapSelectedTown = c.town;
    ActivateOriginalControlRoot(g_mapOnArrivalRoot, kPlaceLayout);
    EXPECT_EQ(Text(g_mapOnArrivalRoot, kControlIdTitle), c.title);
    EXPECT_STREQ(Text(g_mapOnArrivalRoot, 2), "DOCK IN PORT");
    EXPECT_NE(g_worldMapFlags & kWorldMapArrived, 0u);
    EXPECT_FALSE(MapHasHandler());
    SendTo(g_mapOnArrivalRoot, kUiEventCloseBox);
    EXPECT_FALSE(IsOpen(g_mapOnArrivalRoot));
    EXPECT_TRUE(MapHasHandler());
  }
}

TEST_F(MapPanels, DockInPortFadesToThePortAndCruiseAndAnchorExcludeEachOther) {
  ActivateOriginalControlRoot(g_mapOnArrivalRoot, kPlaceLayout);
  g_worldMapFlags |= kWorldMapLandingPending;
  SendTo(g_mapOnArrivalRoot, kUiEventPressed, kArrivalDockControl);
  EXPECT_TRUE(OriginalViewIsPending(kViewFrontPort));
  EXPECT_TRUE(BlackFadeToward());
  EXPECT_EQ(g_worldMapFlags & kWorldMapLandingPending, 0u);
  EXPECT_TRUE(MapHasHandler());

  g_pendingViewCallback = nullptr;
  SetOriginalFleetFlag400(flagship_);
  struct Step {
    int32_t button;
    uint32_t flags;
    uint16_t alert;
    bool movie;
  } steps[] = {{kArrivalCruiseControl, kWorldMapCruising, kMapAlertCruise, true},
               {kArrivalAnchorControl, kWorldMapAnchored, kMapAlertNone, false},
               {kArrivalCruiseControl, kWorldMapCruising, kMapAlertCruise, true}};
  for (const Step& s : steps) {
    ActivateOriginalControlRoot(g_mapOnArrivalRoot, kPlaceLayout);
    ResetOriginalMovieRequests(1);
    g_activeSimState = kSimStopped;
    SendTo(g_mapOnArrivalRoot, kUiEventPressed, s.button);
    EXPECT_EQ(g_worldMapFlags & (kWorldMapCruising | kWorldMapAnchored), s.flags) << s.button;
    EXPECT_EQ(g_mapAlertMode, s.alert);
    EXPECT_EQ(g_activeSimState, kSimWorld) << "the clock runs";
    EXPECT_TRUE(IsOpen(g_mapOnArrivalRoot)) << "a press on the map closes it";
    EXPECT_TRUE(MapHasHandler());
    EXPECT_TRUE(AlertsDisabled());
    EXPECT_EQ(flagship_->header.flags & kShipInPort, 0u);
    EXPECT_EQ(Queued(kCruiseMovie), s.movie);
    EXPECT_TRUE(PanelPressed(g_mapOnArrivalRoot, s.button));
    int32_t other = s.button == kArrivalCruiseControl ? kArrivalAnchorControl : kArrivalCruiseControl;
    EXPECT_FALSE(PanelPressed(g_mapOnArrivalRoot, other));
  }
  SendTo(g_mapOnArrivalRoot, kUiEventCloseBox);
  EXPECT_EQ(g_worldMapFlags & (kWorldMapCruising | kWorldMapAnchored), 0u);
}

TEST_F(MapPanels, LandingAtTheBeachHoldsTheWholeFleetOnTheTownsBeachPoint) {
  OriginalShip* second = AddFleetShip(kPortRoyalX + 90000, kPortRoyalY);
  g_townRecords[kPortRoyal].beachX = kPortRoyalX - 40000, g_townRecords[kPortRoyal].beachY = kPortRoyalY + 30000;
  og_alias_g_shipDestinationTownIndex = static_cast<int16_t>(kPortRoyal);
  g_worldMapFlags |= kWorldMapVoyage;
  ActivateOriginalControlRoot(g_mapOnArrivalRoot, kPlaceLayout);
  SendTo(g_mapOnArrivalRoot, kUiEventPressed, kArrivalLandControl);
  for (OriginalShip* ship : {flagship_, second}) {
    EXPECT_EQ(ShipX(ship), kPortRoyalX - 40000);
    EXPECT_EQ(ShipY(ship), kPortRoyalY + 30000);
    EXPECT_EQ(ship->sailCurrent, 0);
    EXPECT_NE(ship->header.flags & 0x20000u, 0u);
    auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c5840));
    EXPECT_EQ(static_cast<int32_t>(current->value), 22);
  }
  EXPECT_NE(flagship_->header.flags & kShipInPort, 0u);
  EXPECT_TRUE(OriginalViewIsPending(kViewBattle));
  EXPECT_NE(g_worldMapFlags & kWorldMapLandingPending, 0u);
  EXPECT_EQ(g_worldMapFlags & kWorldMapVoyage, 0u);
  EXPECT_FALSE(IsOpen(g_mapOnArrivalRoot));
  EXPECT_TRUE(MapHasHandler());
}

TEST_F(MapPanels, AnEndedCruiseMustBeAnsweredWithCruiseOrAnchor) {
  g_worldMapFlags |= kWorldMapCruiseEnded;
  g_activeSimState = kSimStopped;
  OpenOriginalMapCruiseAnchorChoice();
  OriginalControlNode* resume = FindOriginalRootControl(g_mapOnArrival2Root, kChoiceContinueControl);
  EXPECT_STREQ(resume->caption, "CONTINUE VOYAGE");
  EXPECT_EQ(SelectControlVisualState(resume), 3);
  SendTo(g_mapOnArrival2Root, kUiEventCloseBox);
  SendTo(g_mapOnArrival2Root, kUiEventPressed, kChoiceContinueControl);
  EXPECT_TRUE(IsOpen(g_mapOnArrival2Root)) << "neither the close box nor CONTINUE VOYAGE go on";
  EXPECT_FALSE(MapHasHandler());
  EXPECT_EQ(g_activeSimState, kSimStopped);
  SendTo(g_mapOnArrival2Root, kUiEventPressed, kChoiceAnchorControl);
  EXPECT_FALSE(IsOpen(g_mapOnArrival2Root));
  EXPECT_EQ(g_worldMapFlags & (kWorldMapAnchored | kWorldMapStopCruising), kWorldMapAnchored);
  EXPECT_EQ(g_activeSimState, kSimWorld);
  EXPECT_TRUE(MapHasHandler());
}

TEST_F(MapPanels, ContinueVoyagePrunesTheWaitAndSetsTheVoyageGoing) {
  OriginalEntityActionNode* route = AddOriginalEntityAction(&flagship_->header.actionRoot, 1, 0, kKindPlayerRoute);
  ASSERT_NE(route, nullptr);
  g_worldMapFlags |= kWorldMapStopCruising;
  OpenOriginalMapCruiseAnchorChoice();
  EXPECT_EQ(SelectControlVisualState(FindOriginalRootControl(g_mapOnArrival2Root, kChoiceContinueControl)), 0);
  SendTo(g_mapOnArrival2Root, kUiEventPressed, kChoiceCruiseControl);  // the fleet already cruises: the wait
  auto* wait = static_cast<OriginalEntityActionNode*>(flagship_->header.actionRoot.current);
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c1b50));
  EXPECT_EQ(g_mapAlertMode, kMapAlertCruise);

  OriginalShip* flagship = flagship_;
  AddOriginalShipCallbackAction(flagship, 8, 0xffffffff, RunOriginalShipAction004c1b50, 0);
  auto* top = static_cast<OriginalEntityActionNode*>(flagship->header.actionRoot.current);
  ASSERT_NE(top, route);
  SetOriginalControlFlag2(Control(kMapStopControl));
  OpenOriginalMapCruiseAnchorChoice();
  SendTo(g_mapOnArrival2Root, kUiEventPressed, kChoiceContinueControl);
  EXPECT_NE(flagship->header.actionRoot.current, top) << "the wait is pruned";
  EXPECT_NE(FindOriginalEntityActionByTag(&flagship->header.actionRoot, kKindPlayerRoute), nullptr);
  EXPECT_EQ(g_worldMapFlags & (kWorldMapAnchored | kWorldMapStopCruising | kWorldMapVoyage), kWorldMapVoyage);
  EXPECT_EQ(g_mapAlertMode, kMapAlertDefault);
  EXPECT_TRUE(Pressed(kMapFirstAlertControl));
  EXPECT_FALSE(Pressed(kMapStopControl));
  EXPECT_EQ(g_activeSimState, kSimWorld);
  EXPECT_TRUE(MapHasHandler());
}

TEST_F(MapPanels, TheDockWarningSaysWhetherTheFleetCanTakeTheGoods) {
  OriginalPostBattleRecord& dock = og_pack_g_dockBattleRecord.record;
  struct Case {
    float tons;
    bool surplus;
  } cases[] = {{1.0f, false}, {100000.0f, true}};
  for (const Case& c : cases) {
    OriginalFunction004204a0(&dock, 0);
    dock.goods[2] = c.tons;
    ActivateOriginalControlRoot(g_dockWarningRoot, kPlaceCentred);
    EXPECT_EQ(std::string(Text(g_dockWarningRoot, kPanelMessageControl)),
              c.surplus ? g_frontPortStringTable[kPortTextSurplusGoods]
                        : std::string("You still have goods on the dock. If you leave port the goods will be "
                                      "lost. You must go to Fleet Screen if you want to put the goods onto your "
                                      "fleet. What do you wish to do?"))
        << c.tons;
    uint32_t flags = FindOriginalRootControl(g_dockWarningRoot, kDockMoveControl)->flags;
    EXPECT_EQ(flags & (kControlTranslucent | kControlDisabled), c.surplus ? kControlTranslucent | kControlDisabled : 0u);
    EXPECT_STREQ(Text(g_dockWarningRoot, kDockLeaveControl), "Leave Goods Behind");
    EXPECT_STREQ(Text(g_dockWarningRoot, kDockFleetScreenControl), "Go to Fleet Screen");
  }
  // What cannot be placed stays: the panel with the surplus text.
  SendTo(g_dockWarningRoot, kUiEventReleased, kDockMoveControl);
  EXPECT_TRUE(IsOpen(g_dockWarningRoot));
  EXPECT_NE(ComputeOriginalPostBattleRecordGrandTotal(&dock), 0);
  EXPECT_EQ(std::string(Text(g_dockWarningRoot, kPanelMessageControl)), g_frontPortStringTable[kPortTextSurplusGoods]);
}

TEST_F(MapPanels, LeavingGoodsBehindCostsAPesoForEveryTenOnTheDock) {
  OriginalPostBattleRecord& dock = og_pack_g_dockBattleRecord.record;
  struct Case {
    int32_t sailors, gunners;
    int32_t fee;
  } cases[] = {{20, 5, 2}, {9, 0, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    OriginalFunction004204a0(&dock, 0);
    dock.sailors = c.sailors, dock.gunners = c.gunners;
    og_alias_g_playerGoldBalance = 100;
    ActivateOriginalControlRoot(g_dockWarningRoot, kPlaceCentred);
    SendTo(g_dockWarningRoot, kUiEventReleased, kDockLeaveControl);
    EXPECT_EQ(og_alias_g_playerGoldBalance, 100 - c.fee) << c.sailors + c.gunners;
    EXPECT_EQ(ComputeOriginalPostBattleRecordGrandTotal(&dock), 0);
    EXPECT_FALSE(IsOpen(g_dockWarningRoot));
  }
}

TEST_F(MapPanels, GoToFleetScreenOpensThePortOnTheFleetWindow) {
  for (OriginalUiRoot* root : {g_dockWarningRoot, g_shipsInDockRoot}) {
    g_pendingViewCallback = nullptr;
    g_worldMapFlags &= ~kWorldMapOpenFleetWindow;
    g_presentationFlags |= kPresentationLandingSitePort;
    ActivateOriginalControlRoot(root, kPlaceCentred);
    SendTo(root, kUiEventReleased, root == g_dockWarningRoot ? kDockFleetScreenControl : kShipsFleetScreenControl);
    EXPECT_TRUE(OriginalViewIsPending(kViewFrontPort));
    EXPECT_NE(g_worldMapFlags & kWorldMapOpenFleetWindow, 0u);
    EXPECT_EQ(g_presentationFlags & kPresentationLandingSitePort, 0u);
    EXPECT_TRUE(MapHasHandler());
  }
}

TEST_F(MapPanels, ShipsShortOfSailorsAreLeftBehindUntilOneRemainsAndItSails) {
  AddFleetShip(kPortRoyalX, kPortRoyalY);
  AddFleetShip(kPortRoyalX, kPortRoyalY);
  ASSERT_EQ(OriginalFleetSizeOf(flagship_), 3u);
  ASSERT_GT(g_minSailorsByShipClass[3], 0);
  // Each holds the planned route: whichever remains the flagship sails it.
  ForEachOriginalShipOfFleet(flagship_, [](OriginalShip* s) {
    s->sailorCount = 0;
    AddOriginalEntityAction(&s->header.actionRoot, 1, 0, kKindPlayerRoute);
  });
  SetOriginalFleetFlag400(flagship_);
  TakeOriginalMapHandlerAway();
  ResetOriginalMovieRequests(1);
  ActivateOriginalControlRoot(g_shipsInDockRoot, kPlaceCentred);
  EXPECT_EQ(g_insufficientSailorsCount, 3u);
  EXPECT_STREQ(Text(g_shipsInDockRoot, kPanelMessageControl), "You have 3 ship(s) in the dock that can not set sail.");
  EXPECT_EQ(SelectControlVisualState(FindOriginalRootControl(g_shipsInDockRoot, kShipsLeaveControl)), 3);
  EXPECT_TRUE(Queued(kNoCrewMovie));
  SendTo(g_shipsInDockRoot, kUiEventReleased, kShipsLeaveControl);
  OriginalShip* last = OriginalPrimaryShip();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(OriginalFleetSizeOf(last), 1u);
  EXPECT_EQ(last->sailOverride, 255) << "the last ship sails";
  EXPECT_EQ(last->header.flags & kShipInPort, 0u);
  EXPECT_NE(g_worldMapFlags & kWorldMapVoyage, 0u);
  EXPECT_EQ(g_activeSimState, kSimWorld);
  EXPECT_FALSE(IsOpen(g_shipsInDockRoot));
  EXPECT_TRUE(MapHasHandler());
}

}  // namespace
