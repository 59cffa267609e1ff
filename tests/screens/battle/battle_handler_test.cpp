// The battle root's handler, with event records sent to it over the test
// tree: left presses select, right presses open the order panel that fits,
// the pointer's shape follows what lies under it, releases on open ground
// sail, approach the shore or fire, and the buttons act.
#include "screens/battle/battle_handler.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "battle_update_fixture.h"
#include "battle_water_source.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_state.h"
#include "platform/test_log.h"
#include "screens/battle/battle_ticker.h"
#include "screens/sea/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship_actions.h"
#include "ships/ship_firing.h"
#include "ships/ship_motion.h"
#include "terrain/battle_mesh_fixture.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"

namespace {

class BattleHandler : public BattleUpdateTest {
 protected:
  static constexpr int kPixels = BattleWaterSource::kPixels;

  void SetUp() override {
    BattleUpdateTest::SetUp();
    LoadTrees();
    source_.Install(kSeaX - kPixels / 2 * 256, kSeaY - kPixels / 2 * 256);
    ClearOriginalEntitySelection();
    g_battleTarget = nullptr;
    g_pointerEdges = g_pointerButtons = 0;
  }
  void TearDown() override {
    ClearOriginalEntitySelection();
    g_battleTarget = nullptr;
    g_pointerEdges = g_pointerButtons = 0;
    g_heldShortcutKeys = 0;
    source_.Restore();
    BattleUpdateTest::TearDown();
  }

  // The terrain class at a world point near the sea point.
  void Paint(int32_t x, int32_t y, uint8_t terrainClass) {
    int32_t column = (x - g_terrainSourceLeft) >> 8, row = (y - g_terrainSourceTop) >> 8;
    ASSERT_TRUE(column >= 0 && column < kPixels && row >= 0 && row < kPixels) << x << "," << y;
    source_.pixels[row * kPixels + column] = TerrainPixel(terrainClass, 0);
  }

  static void Send(uint32_t code, int32_t control, OriginalEntity* hovered = nullptr) {
    g_hoveredEntity = hovered;
    OriginalControlEvent event{};
    event.code = code;
    event.root = g_currentUiRoot;
    event.control = Control(control);
    event.pointerX = g_pointerPositionX, event.pointerY = g_pointerPositionY;
    HandleBattleScreenEvent(&event);
  }
  static void LeftPress(OriginalEntity* hovered, bool shift = false) {
    g_heldShortcutKeys = shift ? 0x1 : 0;
    g_pointerEdges = 1;
    Send(kUiEventPressed, kBattleViewportControl, hovered);
    g_pointerEdges = 0;
    g_heldShortcutKeys = 0;
  }
  // A left release on open ground at the world point.
  static void ReleaseAt(int32_t x, int32_t y) {
    g_pointerTerrainWorldX = x, g_pointerTerrainWorldY = y;
    Send(kUiEventReleased, kBattleViewportControl);
  }
  static bool Selected(const OriginalEntity* e) { return (e->flags & kEntitySelected) != 0; }
  // The callbacks of the actions of one kind anywhere in the entity's tree.
  static std::multiset<void*> ActionsOfKind(OriginalEntity* e, uint32_t kind) {
    std::multiset<void*> out;
    std::vector<const OriginalEntityActionNode*> open = {&e->actionRoot};
    while (!open.empty()) {
      const OriginalEntityActionNode* node = open.back();
      open.pop_back();
      if (node != &e->actionRoot && node->value == kind) out.insert(node->callback);
      // Siblings form a ring: the child count bounds the walk.
      auto* c = static_cast<const OriginalEntityActionNode*>(node->firstChild);
      for (uint32_t i = 0; i < node->childCount && c != nullptr; ++i) {
        open.push_back(c);
        c = static_cast<const OriginalEntityActionNode*>(c->siblingNext);
      }
    }
    return out;
  }
  static std::set<OriginalEntity*> Selection() {
    std::set<OriginalEntity*> out;
    for (auto* e = static_cast<OriginalEntity*>(og_alias_g_selectedEntityHead); e != nullptr;
         e = EntityFromLink(e->flaggedNext))
      out.insert(e);
    return out;
  }

  BattleWaterSource source_;
};

TEST_F(BattleHandler, APlainClickSelectsOneShiftTogglesAndOnlyTheLandingPartyJoinsByShift) {
  OriginalShip* consort = Ship(2, kAllegiancePlayer, kSeaX + 2000, kSeaY);
  OriginalUnit* soldier = Unit(2, kAllegiancePlayer, kSeaX, kSeaY + 100);
  OriginalUnit* officer = Unit(16, kAllegiancePlayer, kSeaX, kSeaY + 200);
  OriginalEntity* flag = &flagship_->header;
  LeftPress(&consort->header);
  EXPECT_EQ(Selection(), std::set<OriginalEntity*>{&consort->header}) << "a plain click selects it alone";
  EXPECT_EQ(g_battleTarget, &consort->header);
  LeftPress(flag, true);
  EXPECT_EQ(Selection(), (std::set<OriginalEntity*>{&consort->header, flag})) << "Shift adds";
  LeftPress(flag, true);
  EXPECT_EQ(Selection(), std::set<OriginalEntity*>{&consort->header}) << "Shift on a selected one takes it out";
  LeftPress(&soldier->header, true);
  EXPECT_FALSE(Selected(&soldier->header)) << "a type-2 unit does not join by Shift";
  LeftPress(&officer->header, true);
  EXPECT_TRUE(Selected(&officer->header)) << "a type-16 unit does";
  LeftPress(&soldier->header);
  EXPECT_EQ(Selection(), std::set<OriginalEntity*>{&soldier->header}) << "a plain click selects it alone";
  LeftPress(nullptr);
  EXPECT_EQ(g_battleTarget, nullptr) << "a click on nothing clears the target";
  EXPECT_EQ(Selection().size(), 1u);
}

TEST_F(BattleHandler, ADragReleasedWhileAnOrderPanelHasATargetSelectsNothing) {
  OriginalShip* enemy = Ship(2, 3, kSeaX + 3000, kSeaY);
  CentreAt(kSeaX, kSeaY);
  g_leftDragOriginX = demo_battle::kViewport.left, g_leftDragOriginY = demo_battle::kViewport.top;
  g_pointerPositionX = demo_battle::kViewport.right, g_pointerPositionY = demo_battle::kViewport.bottom;
  g_battleTarget = &enemy->header;
  g_pointerEdges = 0x40;
  Send(kUiEventReleased, kBattleViewportControl);
  EXPECT_TRUE(Selection().empty());
  Send(kUiEventLeave, kBattleViewportControl);
  EXPECT_TRUE(Selection().empty()) << "nor does the leave that follows";
}

struct RightCase {
  const char* label;
  uint8_t type;
  uint8_t allegiance;
  bool selectIt;
  bool selectOther;
  const char* opens;  // window of the root that opens, or "" for none
};

TEST_F(BattleHandler, ARightPressOpensThePanelThatFitsTheShip) {
  const char* windows[] = {"FriendlyShipOrders", "DockShipWindow",  "RowingBoatOrders", "GalleonAttack",
                           "FrigateAttack",      "FluyteAttack",    "BrigAttack",       "PinnaceAttack",
                           "SloopAttack",        "RowingBoatAttack"};
  OriginalUiRoot** slots[] = {&g_friendlyShipOrdersRoot, &g_dockShipWindowRoot, &g_rowingBoatOrdersRoot,
                              &g_galleonAttackRoot,      &g_frigateAttackRoot,  &g_fluyteAttackRoot,
                              &g_brigAttackRoot,         &g_pinnaceAttackRoot,  &g_sloopAttackRoot,
                              &g_rowingBoatAttackRoot};
  for (size_t i = 0; i < std::size(windows); ++i) {
    *slots[i] = Tree(windows[i]);
    ASSERT_NE(*slots[i], nullptr) << windows[i];
  }
  const RightCase cases[] = {
      {"own ship, selected", 2, kAllegiancePlayer, true, false, "FriendlyShipOrders"},
      {"own ship, another selected", 2, kAllegiancePlayer, false, true, "DockShipWindow"},
      {"own ship, nothing selected", 2, kAllegiancePlayer, false, false, "FriendlyShipOrders"},
      {"own rowing boat, another selected", 6, kAllegiancePlayer, false, true, "RowingBoatOrders"},
      {"enemy galleon", 0, 3, false, true, "GalleonAttack"},
      {"enemy frigate", 1, 3, false, true, "FrigateAttack"},
      {"enemy fluyte", 2, 3, false, true, "FluyteAttack"},
      {"enemy brig", 3, 3, false, true, "BrigAttack"},
      {"enemy pinnace", 4, 3, false, true, "PinnaceAttack"},
      {"enemy sloop", 5, 3, false, true, "SloopAttack"},
      {"enemy rowing boat", 6, 3, false, true, "RowingBoatAttack"},
      {"enemy, no ship selected", 2, 3, false, false, ""},
  };
  for (const RightCase& c : cases) {
    OriginalShip* ship = Ship(c.type, c.allegiance, kSeaX + 4000, kSeaY);
    ship->shipType = c.type;
    ClearOriginalEntitySelection();
    if (c.selectIt) SelectOriginalEntity(&ship->header);
    if (c.selectOther) SelectOriginalEntity(&flagship_->header);
    g_battleTarget = nullptr;
    Send(kUiEventRightPressed, kBattleViewportControl, &ship->header);
    for (size_t i = 0; i < std::size(windows); ++i) {
      EXPECT_EQ(Open(*slots[i]), std::string(windows[i]) == c.opens) << c.label << ": " << windows[i];
      CloseOriginalControlRoot(*slots[i]);
    }
    EXPECT_EQ(g_battleTarget, c.opens[0] != 0 ? &ship->header : nullptr) << c.label;
    ClearOriginalEntitySelection();
    ReleaseOriginalEntity(&ship->header);
  }
}

struct ShapeCase {
  const char* label;
  uint32_t cursor;
  int hovered;  // 0 nothing, 1 own ship, 2 enemy ship, 3 enemy unit, 4 building, 5 town object, 6 decoration
  bool selection;
  bool dragging;
  uint8_t terrainClass;
};

TEST_F(BattleHandler, ThePointersShapeFollowsWhatLiesUnderIt) {
  OriginalShip* enemy = Ship(2, 3, kSeaX + 5000, kSeaY);
  OriginalUnit* townsman = Unit(3, 2, kSeaX, kSeaY);
  auto* building = reinterpret_cast<OriginalBuilding*>(AllocateOriginalEntityByClass(kBuildingClass));
  auto* post = AllocateOriginalEntityByClass(kTownObjectClass);
  ASSERT_NE(building, nullptr);
  auto* decoration = AllocateOriginalEntityByClass(kTownDecorationClass);
  ASSERT_NE(post, nullptr);
  ASSERT_NE(decoration, nullptr);
  building->header.allegiance = post->allegiance = decoration->allegiance = 2;
  building->damageLimit = 100;
  OriginalEntity* under[] = {nullptr, &flagship_->header, &enemy->header, &townsman->header, &building->header, post,
                             decoration};
  const ShapeCase cases[] = {
      {"dragging, no target", 8, 2, true, true, kFirstWaterClass},
      {"nothing, empty selection", 8, 0, false, false, 0},
      {"nothing over land", 20, 0, true, false, 0},
      {"nothing over water", 6, 0, true, false, kFirstWaterClass},
      {"own ship", 13, 1, false, false, 0},
      {"enemy, empty selection", 7, 2, false, false, 0},
      {"enemy ship", 1, 2, true, false, 0},
      {"enemy land unit", 1, 3, true, false, 0},
      {"building without a landing party", 7, 4, true, false, 0},
      {"town object", 13, 5, true, false, 0},
      {"entity of another class", 7, 6, true, false, 0},
  };
  CentreAt(kSeaX, kSeaY);
  g_cameraOriginX = g_cameraTargetX, g_cameraOriginY = g_cameraTargetY;
  g_pointerPositionX = demo_battle::Centre(demo_battle::kViewport.left, demo_battle::kViewport.right);
  g_pointerPositionY = demo_battle::Centre(demo_battle::kViewport.top, demo_battle::kViewport.bottom);
  for (const ShapeCase& c : cases) {
    int32_t point[3] = {};
    ScreenToOriginalWorldPoint(g_pointerPositionX, g_pointerPositionY, point);
    Paint(point[0], point[1], c.terrainClass);
    ClearOriginalEntitySelection();
    if (c.selection) SelectOriginalEntity(&flagship_->header);
    g_pointerButtons = c.dragging ? 0x10 : 0;
    g_hoveredEntity = under[c.hovered];
    OriginalControlEvent event{};
    event.code = kUiEventPointerPoll;
    event.root = g_currentUiRoot;
    event.control = Control(kBattleViewportControl);
    event.pointerX = g_pointerPositionX, event.pointerY = g_pointerPositionY;
    EXPECT_EQ(OriginalBattlePointerShape(&event), c.cursor) << c.label;
  }
}

TEST_F(BattleHandler, AReleaseOnWaterSailsTheSelectionTowardThePoint) {
  OriginalShip* boat = Ship(kShipTypeRowingBoat, kAllegiancePlayer, kSeaX, kSeaY + 3000);
  boat->shipType = kShipTypeRowingBoat;
  flagship_->shipType = 3;
  SelectOriginalEntity(&flagship_->header);
  SelectOriginalEntity(&boat->header);
  int refreshes = 0;
  static int* counter = nullptr;
  counter = &refreshes;
  g_officerGroupRoot = Tree("Officer_Commands");
  ASSERT_NE(g_officerGroupRoot, nullptr);
  g_officerGroupRoot->handler = [](OriginalControlEvent* e) {
    if (e->code == kUiEventPressed && e->control != nullptr && e->control->id == 10) ++*counter;
  };
  // Due east of the flagship: heading 64.
  ReleaseAt(kSeaX + 20000, kSeaY);
  EXPECT_EQ(g_pendingWaypointX, kSeaX + 20000);
  EXPECT_EQ(g_pendingWaypointY, kSeaY);
  EXPECT_EQ(flagship_->statusMode, 119);
  EXPECT_EQ(flagship_->wantedHeading, 64);
  auto* current = static_cast<const OriginalEntityActionNode*>(flagship_->header.actionRoot.current);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c5cc0));
  EXPECT_NE(flagship_->header.flags & kShipUnderWay, 0u);
  EXPECT_EQ(boat->statusMode, 121) << "a rowing boat holds, stops and rows to the point";
  std::multiset<void*> boatActions = ActionsOfKind(&boat->header, kShipKindPopupOrder);
  EXPECT_EQ(boatActions.count(reinterpret_cast<void*>(&RunOriginalShipAction004c4a00)), 1u) << "to the point";
  EXPECT_EQ(boatActions.count(reinterpret_cast<void*>(&RunOriginalShipAction004c4c70)), 1u) << "then stop";
  EXPECT_EQ(refreshes, 1);
  g_officerGroupRoot = nullptr;
}

// The route of a real click: the toolkit's pointer steps over the layout's
// world control hand the handler the press and then the release.
TEST_F(BattleHandler, AClickOnWaterThroughThePointerStepsSailsTheSelection) {
  g_currentUiRoot->handler = HandleBattleScreenEvent;
  SelectOriginalEntity(&flagship_->header);
  g_pointerPositionX = demo_battle::Centre(demo_battle::kViewport.left, demo_battle::kViewport.right);
  g_pointerPositionY = demo_battle::Centre(demo_battle::kViewport.top, demo_battle::kViewport.bottom);
  g_hoveredEntity = nullptr;
  // The terrain the last render found under the pointer: water east of the flagship.
  g_pointerTerrainWorldX = kSeaX + 20000, g_pointerTerrainWorldY = kSeaY;
  struct Poll {
    uint8_t edges, buttons;
  } const polls[] = {{0, 0}, {kPointerEdgeLeftPress, kPointerLeftHeld}, {kPointerEdgeLeftRelease, 0}};
  for (const Poll& p : polls) {
    g_pointerEdges = p.edges, g_pointerButtons = p.buttons;
    ProcessOriginalControlPointerEvents();
  }
  EXPECT_EQ(g_uiCurrentNode, Control(kBattleViewportControl));
  EXPECT_EQ(flagship_->statusMode, 119);
  EXPECT_EQ(g_pendingWaypointX, kSeaX + 20000);
  g_uiPointerState = 1;
}

TEST_F(BattleHandler, ADragOverTheWorldThroughThePointerStepsSelectsWhatItSpans) {
  g_currentUiRoot->handler = HandleBattleScreenEvent;
  CentreAt(kSeaX, kSeaY);
  g_cameraOriginX = g_cameraTargetX, g_cameraOriginY = g_cameraTargetY;
  g_hoveredEntity = nullptr;
  // Around the flagship at the view's centre, clear of the panels.
  g_leftDragOriginX = 200, g_leftDragOriginY = 200;
  struct Poll {
    int32_t x, y;
    uint8_t edges, buttons;
  } const polls[] = {{200, 200, 0, 0},
                     {200, 200, kPointerEdgeLeftPress, kPointerLeftHeld},
                     {400, 380, 0, kPointerLeftHeld | kPointerLeftDragged},
                     {400, 380, kPointerEdgeLeftDragRelease, 0}};
  for (const Poll& p : polls) {
    g_pointerPositionX = p.x, g_pointerPositionY = p.y;
    g_pointerEdges = p.edges, g_pointerButtons = p.buttons;
    ProcessOriginalControlPointerEvents();
  }
  EXPECT_EQ(Selection(), std::set<OriginalEntity*>{&flagship_->header});
  g_uiPointerState = 1;
}

struct ShoreCase {
  const char* label;
  int waterHeading;  // -1: no water around
  uint8_t order;
};

TEST_F(BattleHandler, AReleaseOnTheShoreApproachesItOnlyWithWaterNearby) {
  const ShoreCase cases[] = {{"water to the north", 0, 121}, {"water to the west", 192, 121}, {"no water", -1, 0}};
  const int32_t x = kSeaX + 30000, y = kSeaY + 30000;
  const int32_t offsets[4][2] = {{0, -5120}, {5120, 0}, {0, 5120}, {-5120, 0}};
  for (const ShoreCase& c : cases) {
    for (int k = 0; k < 4; ++k)
      Paint(x + offsets[k][0], y + offsets[k][1], c.waterHeading == k * 64 ? kFirstWaterClass : 0);
    Paint(x, y, 5);
    OriginalShip* ship = Ship(2, kAllegiancePlayer, kSeaX, kSeaY);
    ship->statusMode = 0;
    ClearOriginalEntitySelection();
    SelectOriginalEntity(&ship->header);
    ReleaseAt(x, y);
    EXPECT_EQ(ship->statusMode, c.order) << c.label;
    std::multiset<void*> actions = ActionsOfKind(&ship->header, kShipKindBattleOrder);
    const size_t one = c.order != 0 ? 1u : 0u;
    EXPECT_EQ(actions.count(reinterpret_cast<void*>(&RunOriginalShipAction004c4a00)), one) << c.label << ": the point";
    EXPECT_EQ(actions.count(reinterpret_cast<void*>(&RunOriginalShipAction004c4c70)), one) << c.label << ": stop";
    ClearOriginalEntitySelection();
    ReleaseOriginalEntity(&ship->header);
  }
}

struct GroundCase {
  const char* label;
  uint8_t terrainClass;  // at the order point; every point 5,120 away is land
  uint8_t order;
  bool fires;
};

TEST_F(BattleHandler, EveryGroundOrderRefreshesTheOfficerGroupPanelAndLandDrawsABroadside) {
  static int refreshes = 0;
  g_officerGroupRoot = Tree("Officer_Commands");
  ASSERT_NE(g_officerGroupRoot, nullptr);
  g_officerGroupRoot->handler = [](OriginalControlEvent* e) {
    if (e->code == kUiEventPressed && e->control != nullptr && e->control->id == 10) ++refreshes;
  };
  // The flagship heads north with every side group manned: the point lies
  // off its starboard side, within reach of its guns.
  flagship_->header.heading = 0;
  flagship_->header.flags |= kShipCannonFireOn;
  flagship_->shotKind = 0, flagship_->shotUnits = 10000;
  for (OriginalShipSideGroup& g : flagship_->sideGroups)
    g.cannons = 2, g.gunners = 8, g.gunnersPerCannon = 4, g.firepower = 20, g.condition = 255;
  RefreshOriginalShipMotionGeometry(flagship_);
  BuildOriginalNearestTargetHeadingTable(flagship_);
  ASSERT_NE(flagship_->targetTable, nullptr);
  const int32_t x = kSeaX + 5000, y = kSeaY;
  for (int32_t dx : {-5120, 0, 5120})
    for (int32_t dy : {-5120, 0, 5120})
      if ((dx == 0) != (dy == 0)) Paint(x + dx, y + dy, 0);
  const GroundCase cases[] = {
      {"water", kFirstWaterClass, 119, false}, {"shore without water", 5, 0, false}, {"land", 0, 0, true}};
  for (const GroundCase& c : cases) {
    Paint(x, y, c.terrainClass);
    refreshes = 0;
    flagship_->statusMode = 0;
    for (OriginalShipSideGroup& g : flagship_->sideGroups) g.reloadTimer = 0;
    ClearOriginalEntitySelection();
    SelectOriginalEntity(&flagship_->header);
    ReleaseAt(x, y);
    EXPECT_EQ(refreshes, 1) << c.label;
    EXPECT_EQ(flagship_->statusMode, c.order) << c.label;
    bool fired = false;
    for (const OriginalShipSideGroup& g : flagship_->sideGroups) fired |= g.reloadTimer != 0;
    EXPECT_EQ(fired, c.fires) << c.label;
  }
  g_officerGroupRoot = nullptr;
}

TEST_F(BattleHandler, TheZoomButtonsActAsTheAddAndSubtractKeys) {
  g_activeSimState = kSimBattle;
  g_overviewScale = 512;
  Send(kUiEventPressed, 10);
  EXPECT_EQ(g_overviewScale, 256);
  Send(kUiEventPressed, 11);
  EXPECT_EQ(g_overviewScale, 512);
  EXPECT_EQ(g_heldShortcutKeys, 0u) << "neither key has a held bit";
  g_activeSimState = kSimStopped;
  g_heldShortcutKeys = 0;
}

// Controls the handler does not name, and entities of classes no rule
// names, leave the selection, the target and the panels as they were.
TEST_F(BattleHandler, UnnamedControlsAndClassesChangeNothing) {
  g_friendlyShipOrdersRoot = Tree("FriendlyShipOrders");
  ASSERT_NE(g_friendlyShipOrdersRoot, nullptr);
  OriginalEntity* decoration = AllocateOriginalEntityByClass(kTownDecorationClass);
  ASSERT_NE(decoration, nullptr);
  decoration->allegiance = 2;
  SelectOriginalEntity(&flagship_->header);
  CentreAt(kSeaX, kSeaY);
  const uint32_t flags = g_presentationFlags;
  const uint8_t order = flagship_->statusMode;
  for (int32_t id : {1, 15, 30, 500})
    for (uint32_t code : {kUiEventPressed, kUiEventReleased, kUiEventRightPressed}) Send(code, id);
  g_battleTarget = &flagship_->header;
  Send(kUiEventRightPressed, kBattleViewportControl, decoration);
  EXPECT_EQ(g_battleTarget, &flagship_->header) << "a right press on it opens nothing";
  LeftPress(decoration);
  EXPECT_EQ(Selection(), std::set<OriginalEntity*>{&flagship_->header});
  EXPECT_EQ(g_presentationFlags, flags);
  EXPECT_EQ(g_cameraTargetX, kSeaX - 4768);
  EXPECT_EQ(g_cameraTargetY, kSeaY - 9184);
  EXPECT_FALSE(Open(g_friendlyShipOrdersRoot));
  EXPECT_EQ(flagship_->statusMode, order);
  g_friendlyShipOrdersRoot = nullptr;
}

struct LeaveCase {
  int32_t button;
  int32_t destination;
  int32_t message;
};

TEST_F(BattleHandler, TheLeaveButtonsAskFirstOrOpenPressMenWhileCaptivesAreHeld) {
  g_leavingConfirmRoot = Tree("LeavingConfirm");
  g_pressMenRoot = Tree("PressMen");
  ASSERT_NE(g_leavingConfirmRoot, nullptr);
  ASSERT_NE(g_pressMenRoot, nullptr);
  const LeaveCase cases[] = {{12, 1, 11}, {13, 2, 8}, {14, 0x20, 9}};
  for (const LeaveCase& c : cases) {
    g_leavingConfirmMessageIndex = 0;
    Send(kUiEventReleased, c.button);
    EXPECT_EQ(g_leavingConfirmDestination, c.destination) << c.button;
    EXPECT_EQ(g_leavingConfirmMessageIndex, c.message) << c.button;
    EXPECT_TRUE(Open(g_leavingConfirmRoot));
    CloseOriginalControlRoot(g_leavingConfirmRoot);
  }
  g_battleCrewEventActive = 1;
  g_civilianCount = 3;
  g_leavingConfirmMessageIndex = 0;
  Send(kUiEventReleased, 12);
  EXPECT_TRUE(Open(g_pressMenRoot));
  EXPECT_FALSE(Open(g_leavingConfirmRoot));
  EXPECT_EQ(g_leavingConfirmMessageIndex, 0);
  g_battleCrewEventActive = 0;
  g_civilianCount = 0;
  g_leavingConfirmRoot = g_pressMenRoot = nullptr;
}

TEST_F(BattleHandler, ShipsSelectsTheFleetFromTheFlagship) {
  OriginalShip* consort = Ship(2, kAllegiancePlayer, kSeaX + 2000, kSeaY, flagship_);
  Ship(2, 3, kSeaX + 9000, kSeaY);
  Send(kUiEventReleased, 21);
  EXPECT_EQ(Selection(), (std::set<OriginalEntity*>{&flagship_->header, &consort->header}));
}

TEST_F(BattleHandler, ATickerClickCentresOnTheMessagesEntityOnly) {
  OriginalShip* enemy = Ship(2, 3, kSeaX + 40000, kSeaY);
  OriginalBattleMessageRecord* with = AppendOriginalBattleMessage("with", &enemy->header);
  OriginalBattleMessageRecord* without = AppendOriginalBattleMessage("without", nullptr);
  ASSERT_NE(with, nullptr);
  ASSERT_NE(without, nullptr);
  with->x = 10, with->textWidth = 20;
  without->x = 40, without->textWidth = 20;
  struct {
    int32_t x;
    bool moves;
  } const cases[] = {{35, false}, {45, false}, {15, true}};
  for (const auto& c : cases) {
    CentreAt(kSeaX, kSeaY);
    g_pointerPositionX = c.x;
    Send(kUiEventPressed, kBattleTickerControl);
    EXPECT_EQ(g_cameraTargetX != kSeaX - 4768, c.moves) << c.x;
  }
  ReleaseAllOriginalBattleMessages();
}

TEST_F(BattleHandler, TheDiagnosticLineStopsAfter16) {
  TestLog log;
  g_battleViewportReleaseLogCount = 0;
  g_pointerButtons = 0x10;
  for (int n = 0; n < 20; ++n) Send(kUiEventLeave, kBattleViewportControl);
  EXPECT_EQ(g_battleViewportReleaseLogCount, 16u);
  EXPECT_EQ(log.Count("battle-select release #"), 16);
  EXPECT_EQ(log.Count("battle-select release #16 event=10000000 edges=00 buttons=10 "), 1);
}

}  // namespace

namespace {

TEST_F(BattleHandler, ALeftPressOnAnEnemyShipSendsTheSelectionAtItWithATickerMessage) {
  g_galleonAttackRoot = Tree("GalleonAttack");
  ASSERT_NE(g_galleonAttackRoot, nullptr);
  OriginalShip* enemy = Ship(2, 3, kSeaX + 6000, kSeaY);
  strcpy(enemy->shipName, "Santa Ana");
  SelectOriginalEntity(&flagship_->header);
  LeftPress(&enemy->header);
  EXPECT_EQ(g_battleTarget, &enemy->header);
  EXPECT_EQ(flagship_->statusMode, 35);
  ASSERT_NE(g_battleMessageHead, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(g_battleMessageHead->text), "Targeting Santa Ana.");
  EXPECT_EQ(g_battleMessageHead->entity, &enemy->header);
  EXPECT_FALSE(Open(g_galleonAttackRoot)) << "no panel opens";
  ReleaseAllOriginalBattleMessages();
}

TEST_F(BattleHandler, TheTargetingMessageEndsTheNameAtItsField) {
  g_galleonAttackRoot = Tree("GalleonAttack");
  ASSERT_NE(g_galleonAttackRoot, nullptr);
  OriginalShip* enemy = Ship(2, 3, kSeaX + 6000, kSeaY);
  memset(enemy->shipName, 'N', sizeof enemy->shipName);
  enemy->foodCounter = 0x4141;  // the bytes after the name are no zero
  SelectOriginalEntity(&flagship_->header);
  LeftPress(&enemy->header);
  ASSERT_NE(g_battleMessageHead, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_battleMessageHead->text)),
            "Targeting " + std::string(sizeof enemy->shipName, 'N') + ".");
  ReleaseAllOriginalBattleMessages();
}

TEST_F(BattleHandler, ADragReleasedWithoutATargetSelectsTheShipsInTheRectangle) {
  CentreAt(kSeaX, kSeaY);
  g_cameraOriginX = g_cameraTargetX, g_cameraOriginY = g_cameraTargetY;
  g_leftDragOriginX = demo_battle::kViewport.left, g_leftDragOriginY = demo_battle::kViewport.top;
  g_pointerPositionX = demo_battle::kViewport.right, g_pointerPositionY = demo_battle::kViewport.bottom;
  g_pointerEdges = 0x40;
  Send(kUiEventReleased, kBattleViewportControl);
  EXPECT_EQ(Selection(), std::set<OriginalEntity*>{&flagship_->header});
}

}  // namespace

namespace {

TEST_F(BattleHandler, LandUnitsTurnOnAnEnemyGoForAChestAndASurrenderingUnitOpensItsPanel) {
  OriginalUnit* pirate = Unit(13, kAllegiancePlayer, kSeaX, kSeaY);
  pirate->waypointCount = 3;
  pirate->standOrder = pirate->holdFireOrder = 1;
  SelectOriginalEntity(&pirate->header);
  OriginalUnit* soldier = Unit(1, 2, kSeaX + 500, kSeaY);
  LeftPress(&soldier->header);
  EXPECT_EQ(pirate->targetEntity, soldier) << "the first selected unit turns on it";
  EXPECT_EQ(pirate->standOrder, 0);
  EXPECT_EQ(pirate->holdFireOrder, 0);

  auto* chest = reinterpret_cast<OriginalClass7Entity*>(AllocateOriginalEntityByClass(kTownObjectClass));
  ASSERT_NE(chest, nullptr);
  chest->kind = 20;
  chest->header.allegiance = 2;
  Place(&chest->header, kSeaX + 900, kSeaY + 700);
  LeftPress(&chest->header);
  EXPECT_EQ(pirate->targetEntity, chest);
  EXPECT_EQ(pirate->waypointCount, 255) << "the path is dropped";
  EXPECT_EQ(pirate->routeMarkB, 1);
  EXPECT_EQ(pirate->returnX, kSeaX + 900);
  EXPECT_EQ(pirate->returnY, kSeaY + 700);

  g_prisonerRoot = Tree("Prisoner");
  g_surrenderedUnitsRoot = Tree("Surrendered");
  ASSERT_NE(g_prisonerRoot, nullptr);
  ASSERT_NE(g_surrenderedUnitsRoot, nullptr);
  soldier->surrendering = 1;
  for (uint8_t following : {0, 1}) {
    soldier->following = following;
    Send(kUiEventRightPressed, kBattleViewportControl, &soldier->header);
    EXPECT_EQ(Open(g_prisonerRoot), following == 1) << int{following};
    EXPECT_EQ(Open(g_surrenderedUnitsRoot), following == 0) << int{following};
    EXPECT_EQ(g_battleTarget, &soldier->header);
    CloseOriginalControlRoot(g_prisonerRoot);
    CloseOriginalControlRoot(g_surrenderedUnitsRoot);
  }
  OriginalControlEvent poll{};
  poll.code = kUiEventPointerPoll;
  poll.root = g_currentUiRoot;
  g_hoveredEntity = &soldier->header;
  EXPECT_EQ(OriginalBattlePointerShape(&poll), 21u) << "over a surrendering unit";
  g_prisonerRoot = g_surrenderedUnitsRoot = nullptr;
}

}  // namespace
