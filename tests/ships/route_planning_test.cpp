// The route planners over a small world set: each lays out its exact
// sequence of (callback, kind, point) in the leader's action ring, in the
// order the leader performs it; the point action's town-set and partner
// rules; the route selection of traders and roaming fleets; the target
// heading table.
#include "ships/route_planning.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <ostream>
#include <vector>

#include "fixtures/navigation_writer.h"
#include "fixtures/scratch_tree.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "ships/route_actions.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_setup.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kAny = INT_MIN;  // a point not compared (base and stop)
constexpr int32_t kM = 1000000;
constexpr uint32_t kTown = 7;

struct Act {
  OriginalEntityActionCallback callback;
  int32_t kind;
  int32_t x, y;
  bool operator==(const Act& o) const {
    return callback == o.callback && kind == o.kind && (x == kAny || o.x == kAny || (x == o.x && y == o.y));
  }
};

const char* Name(OriginalEntityActionCallback callback) {
  struct Named {
    OriginalEntityActionCallback callback;
    const char* name;
  } names[] = {{RunOriginalShipAction004c4a00, "point"},      {RunOriginalShipAction004c4330, "mark"},
               {RunOriginalShipAction004c4350, "clear"},      {RunOriginalShipAction004c1a70, "arrival"},
               {RunOriginalShipAction00425730, "route end"},  {RunOriginalShipAction004c4c70, "stop"},
               {RunOriginalShipAction004c1a20, "voyage end"}, {RunOriginalShipAction004c1990, "travel end"},
               {RunOriginalShipAction004c5840, "hold"},       {RunOriginalShipAction004c1b50, "wait"}};
  for (const Named& n : names)
    if (n.callback == callback) return n.name;
  return "?";
}

std::ostream& operator<<(std::ostream& out, const Act& a) {
  return out << "{" << Name(a.callback) << " " << a.kind << " " << a.x << "," << a.y << "}";
}

// The leader's actions from the current one round its ring.
std::vector<Act> Actions(OriginalShip* ship) {
  std::vector<Act> out;
  auto* first = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  for (auto* node = first; node != nullptr && out.size() < 64;) {
    out.push_back({reinterpret_cast<OriginalEntityActionCallback>(node->callback), static_cast<int32_t>(node->value),
                   static_cast<int32_t>(*OriginalActionParameter(node, 0)),
                   static_cast<int32_t>(*OriginalActionParameter(node, 1))});
    node = static_cast<OriginalEntityActionNode*>(node->siblingNext);
    if (node == first) break;
  }
  return out;
}

Act Point(int32_t kind, int32_t x, int32_t y) { return {RunOriginalShipAction004c4a00, kind, x, y}; }
Act Step(OriginalEntityActionCallback callback, int32_t kind, int32_t x = kAny, int32_t y = kAny) {
  return {callback, kind, x, y};
}

// Nodes 1 to 4 along y = 10M at x = 10M to 40M, linked in a chain; node 4
// is the node of town 7.
class Planning : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    std::vector<NavigationNodeSpec> specs = {{0, 0, {}}};
    for (int i = 1; i <= 4; ++i) specs.push_back({i * 10 * kM, 10 * kM, {i + 1 < 5 ? i + 1 : 0}});
    Load(specs, &g_worldNodes, &g_worldNodeCount);
    g_townRecords[kTown].worldNode = 4;
    g_activeViewId = kViewCaribbeanMap;
  }
  void TearDown() override {
    ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
    ReleaseOriginalNavigationNodes(&g_townNodes, &g_townNodeCount, nullptr);
    ReleaseOriginalWorldMapGridBitmap();
    g_activeViewId = 0;
    TownShipWorld::TearDown();
  }
  static void Load(const std::vector<NavigationNodeSpec>& specs, OriginalNavigationNode** nodes, uint32_t* count) {
    NavigationFiles files = WriteNavigationSet(specs);
    for (auto [path, bytes] : {std::pair{"set.nf", &files.nodeFile}, std::pair{"set.roo", &files.routeFile}}) {
      FILE* file = fopen(path, "wb");
      fwrite(bytes->data(), 1, bytes->size(), file);
      fclose(file);
    }
    *nodes = LoadOriginalNavigationNodes("set.nf", count, nullptr);
    ASSERT_NE(*nodes, nullptr);
  }
  static OriginalShip* ShipAt(uint8_t allegiance, int32_t x, int32_t y, bool inPort = false) {
    OriginalShip* ship = CreateOriginalShip(2, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    if (inPort) ship->header.flags |= kShipInPort;
    return ship;
  }
  static int32_t NX(int node) { return node * 10 * kM; }
  static constexpr int32_t NY = 10 * kM;
  ScratchTree tree;
};

}  // namespace

TEST_F(Planning, OtherFleetsTownRoutes) {
  OriginalShip* docked = ShipAt(1, NX(1), NY, true);
  EXPECT_EQ(ScheduleOriginalShipTownRoute(docked, kTown), 1);
  EXPECT_EQ(Actions(docked), (std::vector<Act>{
                                 Step(RunOriginalShipAction004c4330, 31, NX(1), NY),
                                 Point(31, NX(1), NY),
                                 Step(RunOriginalShipAction004c4350, 31, NX(1), NY),
                                 Point(31, NX(2), NY),
                                 Point(31, NX(3), NY),
                                 Step(RunOriginalShipAction004c4330, 31, NX(4), NY),
                                 Point(31, NX(4), NY),
                                 Step(RunOriginalShipAction00425730, 32),
                             }));

  // At sea west of node 1: the start is the nearest node in the cone
  // facing away from the town.
  OriginalShip* sailing = ShipAt(1, 5 * kM, NY);
  sailing->fleetRole = 6;  // the base does not depend on the role at sea
  EXPECT_EQ(ScheduleOriginalShipTownRoute(sailing, kTown), 1);
  EXPECT_EQ(Actions(sailing), (std::vector<Act>{
                                  Step(RunOriginalShipAction004c4350, 31, 5 * kM, NY),
                                  Point(31, NX(1), NY),
                                  Point(31, NX(2), NY),
                                  Point(31, NX(3), NY),
                                  Step(RunOriginalShipAction004c4330, 31, NX(4), NY),
                                  Point(31, NX(4), NY),
                                  Step(RunOriginalShipAction00425730, 32),
                              }));

  struct Role {
    uint8_t role;
    OriginalEntityActionCallback base;
    int32_t kind;
  } roles[] = {{6, RunOriginalShipAction004c1b50, 22},
               {5, RunOriginalShipScriptContinuation004259a0, 22},
               {2, RunOriginalShipAction00425730, 32}};
  for (const Role& r : roles) {
    OriginalShip* ship = ShipAt(1, NX(2), NY, true);
    ship->fleetRole = r.role;
    ScheduleOriginalShipTownRoute(ship, kTown);
    EXPECT_EQ(Actions(ship).back(), Step(r.base, r.kind)) << int{r.role};
    EXPECT_EQ(ship->destinationTown, r.role == 5 ? kTown : 0u) << int{r.role};
  }
}

TEST_F(Planning, OtherFleetsWorldRoute) {
  OriginalShip* ship = ShipAt(1, NX(1) + 100, NY);
  ship->fleetRole = 4;
  EXPECT_EQ(ScheduleOriginalShipWorldRoute(ship, 45 * kM, NY), 1);
  EXPECT_EQ(Actions(ship), (std::vector<Act>{
                               Point(31, NX(1), NY),  // the start node, at sea only
                               Point(31, NX(1), NY),
                               Point(31, NX(2), NY),
                               Point(31, NX(3), NY),
                               Point(31, NX(4), NY),
                               Point(31, 45 * kM, NY),
                               Step(RunOriginalShipDestinationContinuation00425b90, 32),
                           }));

  OriginalShip* docked = ShipAt(1, NX(3), NY, true);
  docked->destinationTown = kTown;  // in port the start is that town's node
  ScheduleOriginalShipWorldRoute(docked, 5 * kM, NY);
  EXPECT_EQ(Actions(docked), (std::vector<Act>{
                                 Point(31, NX(4), NY),
                                 Point(31, NX(3), NY),
                                 Point(31, NX(2), NY),
                                 Point(31, NX(1), NY),
                                 Point(31, 5 * kM, NY),
                                 Step(RunOriginalShipAction004c5840, 22),
                             }));
}

TEST_F(Planning, ThePlayersTownRoute) {
  for (bool inPort : {false, true}) {
    TownShipWorld::Reset();
    g_townRecords[kTown].worldNode = 4;
    OriginalShip* flagship = ShipAt(kAllegiancePlayer, 5 * kM, NY, inPort);
    g_presentationFlags = 0x800001;
    EXPECT_EQ(ScheduleOriginalShipTownRoute(flagship, kTown), 0);
    std::vector<Act> expected;
    if (inPort) expected.push_back(Step(RunOriginalShipAction004c4330, 23, 5 * kM, NY));
    expected.push_back(Point(23, NX(1), NY));
    if (inPort) expected.push_back(Step(RunOriginalShipAction004c4350, 23, NX(1), NY));
    expected.insert(expected.end(),
                    {Point(23, NX(2), NY), Point(23, NX(3), NY), Step(RunOriginalShipAction004c4330, 23, NX(4), NY),
                     Point(23, NX(4), NY), Step(RunOriginalShipAction004c1a70, 24), Point(26, 5 * kM, NY)});
    EXPECT_EQ(Actions(flagship), expected) << (inPort ? "in port" : "at sea");
    EXPECT_EQ(flagship->destinationTown, kTown);
    EXPECT_EQ(og_alias_g_shipDestinationTownIndex, kTown);
    EXPECT_EQ(g_presentationFlags, 1u);
  }
}

TEST_F(Planning, AnOpenStraightLegStillEndsWithTheStopAndTheBase) {
  OriginalShip* flagship = ShipAt(kAllegiancePlayer, 5 * kM, NY);
  EXPECT_EQ(IssueOriginalShipTravelOrder(flagship, 33 * kM, 20 * kM), 1);
  EXPECT_EQ(Actions(flagship), (std::vector<Act>{
                                   Point(23, 33 * kM, 20 * kM),
                                   Step(RunOriginalShipAction004c4c70, 22),
                                   Step(RunOriginalShipAction004c1990, 22),
                                   Point(26, 5 * kM, NY),
                               }));
  EXPECT_EQ(ScheduleOriginalShipWorldRoute(flagship, 33 * kM, 20 * kM), 1);
  EXPECT_EQ(Actions(flagship), (std::vector<Act>{
                                   Point(23, 33 * kM, 20 * kM),
                                   Step(RunOriginalShipAction004c4c70, 22),
                                   Step(RunOriginalShipAction004c1a20, 22),
                                   Point(26, 5 * kM, NY),
                               }));
  flagship->header.flags |= kShipInPort;
  IssueOriginalShipTravelOrder(flagship, 33 * kM, 20 * kM);
  EXPECT_EQ(Actions(flagship).back(), Point(25, 5 * kM, NY));
}

TEST_F(Planning, OrdersAroundLandKeepTheNodesThatSeeBothEnds) {
  // All water but a wall at column 100, rows 0 to 60; nodes 1 and 2 lie
  // south of it on row 70, the flagship and the point north of it.
  auto cell = [](int32_t column, int32_t row) { return std::pair{column * 155544, row * 155444}; };
  g_worldMapGridBitmap = static_cast<uint8_t*>(OriginalMalloc(kWorldGridRows * kWorldGridRowBytes));
  memset(g_worldMapGridBitmap, 0xff, kWorldGridRows * kWorldGridRowBytes);
  g_worldMapGridRows = kWorldGridRows;
  for (int32_t row = 0; row <= 60; ++row) g_worldMapGridBitmap[row * kWorldGridRowBytes + 100 / 8] &= ~(0x80 >> 4);
  ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
  auto [x1, y1] = cell(90, 70);
  auto [x2, y2] = cell(110, 70);
  Load({{0, 0, {}}, {x1, y1, {2}}, {x2, y2, {}}}, &g_worldNodes, &g_worldNodeCount);
  auto [sx, sy] = cell(80, 30);
  auto [ex, ey] = cell(120, 30);
  OriginalShip* flagship = ShipAt(kAllegiancePlayer, sx, sy);
  struct Case {
    const char* label;
    int (*order)(OriginalShip*, int32_t, int32_t);
    uint32_t mapFlags;
    OriginalEntityActionCallback base;
  } cases[] = {
      {"travel order", IssueOriginalShipTravelOrder, 0, RunOriginalShipAction004c1990},
      {"world route", ScheduleOriginalShipWorldRoute, 0, RunOriginalShipAction004c1a20},
      {"world route ending with the arrival", ScheduleOriginalShipWorldRoute, 0x10000, RunOriginalShipAction004c1a70},
  };
  for (const Case& c : cases) {
    g_worldMapFlags = c.mapFlags;
    EXPECT_EQ(c.order(flagship, ex, ey), 1) << c.label;
    EXPECT_EQ(Actions(flagship), (std::vector<Act>{
                                     Point(23, x1, y1),
                                     Point(23, x2, y2),
                                     Point(23, ex, ey),
                                     Step(RunOriginalShipAction004c4c70, 22),
                                     Step(c.base, 22),
                                     Point(26, sx, sy),
                                 }))
        << c.label;
  }
  g_worldMapFlags = 0;

  // From port the world route starts at the node nearest the flagship and
  // closes with kind 25.
  flagship->header.flags |= kShipInPort;
  ScheduleOriginalShipWorldRoute(flagship, ex, ey);
  EXPECT_EQ(Actions(flagship), (std::vector<Act>{
                                   Point(23, x1, y1),
                                   Point(23, x2, y2),
                                   Point(23, ex, ey),
                                   Step(RunOriginalShipAction004c4c70, 22),
                                   Step(RunOriginalShipAction004c1a20, 22),
                                   Point(25, sx, sy),
                               }));
}

TEST_F(Planning, APointActionGoesOverTheTownSetOnlyWhenItIsNearerAtBothEnds) {
  // World nodes far east and west; town nodes between the ship and the point.
  ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
  Load({{0, 0, {}}, {kM, 0, {}}, {-kM, 0, {}}}, &g_worldNodes, &g_worldNodeCount);
  Load({{0, 0, {}}, {3000, 0, {2}}, {7000, 0, {}}}, &g_townNodes, &g_townNodeCount);
  g_activeViewId = kViewBattle;
  OriginalShip* ship = ShipAt(1, 0, 0);
  ship->header.flags |= kEntityFullRate | 0x100;
  ScheduleOriginalShipPointAction(ship, 10000, 0, 0, 3, 40, 1);
  EXPECT_EQ(Actions(ship), (std::vector<Act>{Point(40, 3000, 0), Point(40, 10000, 0)}));
  EXPECT_EQ(ship->header.flags & 0x101, 0x1u);

  struct Case {
    const char* label;
    uint32_t view, rate;
    int townFlag;
  } plain[] = {{"no town flag", kViewBattle, kEntityFullRate, 0},
               {"not the battle view", kViewSailing, kEntityFullRate, 1},
               {"not at full rate", kViewBattle, 0, 1}};
  for (const Case& c : plain) {
    OriginalShip* other = ShipAt(1, 0, 0);
    other->header.flags |= c.rate;
    g_activeViewId = c.view;
    ScheduleOriginalShipPointAction(other, 10000, 0, 0, 3, 40, c.townFlag);
    EXPECT_EQ(Actions(other), (std::vector<Act>{Point(40, 10000, 0)})) << c.label;
  }
}

TEST_F(Planning, AShipWithAPartnerGetsNoPointActionOutsideTheTownSet) {
  OriginalShip* ship = ShipAt(1, 0, 0);
  OriginalShip* partner = ShipAt(1, 10, 0);
  ship->panelPartner = partner;
  ScheduleOriginalShipPointAction(ship, 10000, 0, 0, 3, 40, 0);
  EXPECT_TRUE(Actions(ship).empty());
  EXPECT_EQ(ship->header.flags & 0x1, 0u);
}

TEST_F(Planning, RouteSelection) {
  g_townRecords[3].worldNode = 1;
  g_townRecords[3].population = 100;
  g_townRecords[9].population = 100;

  OriginalShip* trader = ShipAt(1, NX(4), NY);
  trader->homeTown = 3, trader->destinationTown = kTown;
  EXPECT_EQ(UpdateOriginalShipRouteSelection(trader), 1);
  EXPECT_EQ(g_townRecords[kTown].tradeArrivals, 1u);
  EXPECT_EQ(trader->spawnTown, kTown);
  EXPECT_EQ(trader->destinationTown, 3u);
  EXPECT_EQ(Actions(trader).back(), Step(RunOriginalShipAction00425730, 32));

  // At home: any town (the only other populated one), and the standing.
  g_townRecords[3].governorStanding = 2;
  EXPECT_EQ(UpdateOriginalShipRouteSelection(trader), 1);
  EXPECT_EQ(trader->destinationTown, 9u);
  EXPECT_EQ(trader->spawnTown, 3u);
  EXPECT_EQ(trader->townStandingAlt, 2u);

  // No other town qualifies: the draws stop and the trader stays home.
  g_townRecords[9].population = 0;
  trader->destinationTown = 3;
  EXPECT_EQ(UpdateOriginalShipRouteSelection(trader), 1);
  EXPECT_EQ(trader->destinationTown, 3u);

  // A roaming fleet whose home town's tier is not 0 is released.
  OriginalShip* roamer = ShipAt(1, NX(2), NY);
  roamer->fleetRole = 4, roamer->homeTown = 3;
  EXPECT_EQ(UpdateOriginalShipRouteSelection(roamer), 0);
  EXPECT_NE(roamer->header.flags & kEntityReleased, 0u);

  g_townRecords[3].governorStanding = 0;
  g_townRecords[3].nation = 2;
  OriginalShip* other = ShipAt(1, NX(2), NY);
  other->fleetRole = 4, other->homeTown = 3;
  EXPECT_EQ(UpdateOriginalShipRouteSelection(other), 1);
  EXPECT_EQ(other->header.x, static_cast<uint32_t>(NX(1)));  // put on the home town's node
  EXPECT_LT(other->destinationTown, 80u);
  EXPECT_TRUE(g_townRecords[other->destinationTown].population != 0 ||
              g_townRecords[other->destinationTown].nation == 2);
}

TEST_F(Planning, AShipGivesBackItsArrivalSlot) {
  OriginalShipArrivalSlot slots[2] = {};
  slots[1].occupied = 1;
  g_shipArrivalSlots[kTown].slots = slots;
  g_shipArrivalSlots[kTown].slotCount = 2;
  OriginalShip* ship = ShipAt(1, NX(4), NY);
  ship->fleetRole = 3, ship->destinationTown = kTown, ship->arrivalSlot = 1;
  EXPECT_EQ(UpdateOriginalShipRouteSelection(ship), 1);
  EXPECT_EQ(slots[1].occupied, 0u);
  EXPECT_EQ(UpdateOriginalShipRouteSelection(ship), 1);
  EXPECT_EQ(slots[1].occupied, 0u);
  g_shipArrivalSlots[kTown].slots = nullptr;
  g_shipArrivalSlots[kTown].slotCount = 0;
}

TEST_F(Planning, TheTargetTableHoldsTheNearestShipOverEachHeadingItCovers) {
  OriginalShip* ship = ShipAt(1, 0, 0);
  // Both due north: their headings toward the ship are 128.
  OriginalShip* near = ShipAt(1, 0, -10000);
  OriginalShip* far = ShipAt(1, 0, -40000);
  for (OriginalShip* t : {near, far})
    for (int p : {0, 2, 3})
      t->motionGeometry[p] = {static_cast<int32_t>(t->header.x) + (p - 1) * 2000, static_cast<int32_t>(t->header.y), 0};
  ship->nearbyShips[0] = far, ship->nearbyShips[1] = nullptr, ship->nearbyShips[2] = near;
  ship->nearbyShipCount = 3;
  ASSERT_EQ(BuildOriginalNearestTargetHeadingTable(ship), 1);
  auto* table = static_cast<OriginalTargetHeadingEntry*>(ship->targetTable);
  EXPECT_EQ(table[128].ship, EntityLink(near));
  EXPECT_EQ(table[128].distance, 10000u);
  EXPECT_EQ(table[128].heading, 128u);
  EXPECT_EQ(table[0].distance, 0u);
  // The far ship spans fewer headings: at its edges only it stands alone.
  int nearOnly = 0, farOnly = 0;
  for (int h = 0; h < 256; ++h)
    nearOnly += table[h].ship == EntityLink(near), farOnly += table[h].ship == EntityLink(far);
  EXPECT_GT(nearOnly, 4);
  EXPECT_EQ(farOnly, 0);
  OriginalFree(ship->targetTable);
  ship->targetTable = nullptr;
}
