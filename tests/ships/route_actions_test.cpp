// The route, port and arrival actions over a chain of four world nodes and
// one town's route table: the patrol's range, the leg end and its detour,
// the docked chain's departure, the slot approach by view, the roaming
// fleet's next goal and the player's arrival at a town.
#include "ships/route_actions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/navigation_writer.h"
#include "fixtures/process_runner.h"
#include "fixtures/route_writer.h"
#include "fixtures/scratch_tree.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/log.h"
#include "shell/heading_tables.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "ships/route_actions.h"
#include "ships/ship.h"
#include "ships/ship_action_helpers.h"
#include "ships/ship_actions.h"
#include "ships/ship_setup.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/town_routes.h"
#include "world/tuning_block.h"

namespace {

constexpr int32_t kM = 1000000;
constexpr uint32_t kHome = 3, kTown = 7;
constexpr int32_t kNY = 10 * kM;
int32_t NX(int node) { return node * 10 * kM; }

void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

class RouteActions : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    std::vector<NavigationNodeSpec> specs = {{0, 0, {}}};
    for (int i = 1; i <= 4; ++i) specs.push_back({NX(i), kNY, {i + 1 < 5 ? i + 1 : 0}});
    NavigationFiles files = WriteNavigationSet(specs);
    Put("set.nf", files.nodeFile);
    Put("set.roo", files.routeFile);
    g_worldNodes = LoadOriginalNavigationNodes("set.nf", &g_worldNodeCount, nullptr);
    ASSERT_NE(g_worldNodes, nullptr);
    g_townRecords[kTown].worldNode = 4;
    g_townRecords[kHome].worldNode = 1;
    std::memcpy(savedLog_, g_logPath, sizeof savedLog_);
    std::snprintf(g_logPath, sizeof g_logPath, "%s", "test.log");
  }
  void TearDown() override {
    std::memcpy(g_logPath, savedLog_, sizeof savedLog_);
    ReleaseOriginalTownRouteTables();
    ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
    g_shipArrivalSlots[kTown] = {};
    g_activeViewId = 0, g_activeSimState = 0;
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    TownShipWorld::TearDown();
  }
  // A four-leg route of the home town with the given engagement ranges.
  void LoadRoute(const std::vector<uint8_t>& ranges) {
    std::vector<RoutePointSpec> points;
    for (size_t i = 0; i < ranges.size(); ++i) {
      RoutePointSpec p{NX(1) + static_cast<int32_t>(i) * 1000, kNY, kRoutePointPatrolStop, static_cast<uint8_t>(10 + i),
                       0};
      p.engageRange = ranges[i];
      points.push_back(p);
    }
    std::string stem = std::string("Data/Routes/") + g_townNames[kHome];
    g_townRecords[kHome].population = 100;
    Put(stem + ".hed", WriteRouteHeader(1));
    Put(stem + "_0.pat", WriteRouteFile(points));
    ReloadOriginalTownRouteTables(kRouteTablePrefix);
    ASSERT_EQ(g_townLoadedRouteCounts[kHome], 1) << stem;
  }
  static OriginalShip* Ship(uint8_t allegiance, int32_t x, int32_t y) {
    OriginalShip* ship = CreateOriginalShip(2, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    ship->homeTown = kHome;
    return ship;
  }
  static void InView(uint32_t view, uint32_t state) { g_activeViewId = view, g_activeSimState = state; }
  std::string Log() { return ReadTextFile("test.log"); }

  ScratchTree tree{"Data", "Data/Routes"};
  char savedLog_[kLogPathSize];
};

int32_t Kind(const OriginalEntityActionNode* node) { return static_cast<int32_t>(node->value); }

struct Step {
  void* callback;
  int32_t kind, x, y;
  bool operator==(const Step& o) const {
    return callback == o.callback && kind == o.kind && (x == INT_MIN || o.x == INT_MIN || (x == o.x && y == o.y));
  }
};
std::ostream& operator<<(std::ostream& out, const Step& s) {
  return out << "{" << s.callback << " " << s.kind << " " << s.x << "," << s.y << "}";
}
void* Cb(OriginalEntityActionCallback c) { return reinterpret_cast<void*>(c); }

// The ring of the current node, from the current one on.
std::vector<Step> CurrentRing(const OriginalShip* ship) {
  std::vector<Step> out;
  auto* first = static_cast<const OriginalEntityActionNode*>(ship->header.actionRoot.current);
  for (auto* node = first; node != nullptr && out.size() < 32;) {
    out.push_back({node->callback, Kind(node), static_cast<int32_t>(*OriginalActionParameter(const_cast<OriginalEntityActionNode*>(node), 0)),
                   static_cast<int32_t>(*OriginalActionParameter(const_cast<OriginalEntityActionNode*>(node), 1))});
    node = static_cast<const OriginalEntityActionNode*>(node->siblingNext);
    if (node == first) break;
  }
  return out;
}

}  // namespace

TEST_F(RouteActions, APatrolAttacksWithinTheRangeOfTheLegJustReached) {
  LoadRoute({2, 0, 1, 5});
  InView(kViewBattle, kSimBattle);
  struct Case {
    uint8_t leg;
    int32_t distance;
    bool attacks;
  } cases[] = {
      {0, 409600, true}, {0, 409601, false},  // leg 0: the last leg's range, 5
      {2, 0, true},      {2, 1, false},       // range 0: only at distance 0
      {1, 163840, true}, {1, 163841, false},
  };
  OriginalShip* flagship = Ship(kAllegiancePlayer, 0, kNY);
  for (const Case& c : cases) {
    flagship->header.x = static_cast<uint32_t>(NX(2) + c.distance);
    OriginalShip* ship = Ship(1, NX(2), kNY);
    ship->routeLeg = c.leg;
    ship->actionCountdown = 4;
    EXPECT_EQ(RunOriginalShipAction004c4fd0(&ship->header), kActionContinue);
    bool attacked = false;
    for (const OriginalEntityActionNode* node : ShipActions(ship)) attacked |= Kind(node) == 17;
    EXPECT_EQ(attacked, c.attacks) << int{c.leg} << " at " << c.distance;
  }
  // The wait over: the countdown of the leg reached, under way again.
  OriginalShip* ship = Ship(1, NX(2), kNY);
  ship->routeLeg = 2, ship->actionCountdown = 0, ship->routeDwell = 9;
  ship->header.flags |= kShipHoveTo | kShipSailOverride;
  EXPECT_EQ(RunOriginalShipAction004c4fd0(&ship->header), kActionComplete);
  EXPECT_EQ(ship->actionCountdown, 12);
  EXPECT_EQ(ship->routeDwell, 0);
  EXPECT_EQ(ship->header.flags & (kShipHoveTo | kShipSailOverride | kShipUnderWay), kShipUnderWay);
  ship->homeTown = kTown;  // no route table: the patrol waits
  EXPECT_EQ(RunOriginalShipAction004c4fd0(&ship->header), kActionContinue);
}

TEST_F(RouteActions, ALegEndMovesToTheNextLegAndWrapsAfterTheLast) {
  LoadRoute({0, 0, 0, 0});
  InView(kViewCaribbeanMap, kSimWorld);
  OriginalShip* ship = Ship(1, NX(1), kNY);
  struct Case {
    uint8_t from, to;
  } cases[] = {{3, 0}, {1, 2}, {0, 1}};
  for (const Case& c : cases) {
    ship->routeLeg = c.from;
    SetOriginalShipBaseOrderDepth(ship, 3);
    EXPECT_EQ(RunOriginalShipRouteAction004b8030(&ship->header), kActionComplete);
    EXPECT_EQ(ship->routeLeg, c.to) << int{c.from};
    EXPECT_EQ(OriginalShipBaseOrderDepth(ship), 2u);
  }
  ship->homeTown = kTown, ship->routeLeg = 3;
  EXPECT_EQ(RunOriginalShipRouteAction004b8030(&ship->header), kActionComplete);
  EXPECT_EQ(ship->routeLeg, 3);
}

TEST_F(RouteActions, ADetourSailsToThePriorityNodeWaitsAndComesBack) {
  InView(kViewCaribbeanMap, kSimWorld);
  auto* marker = reinterpret_cast<OriginalClass11Entity*>(AllocateOriginalEntityByClass(11));
  ASSERT_NE(marker, nullptr);
  marker->worldNode = 3, marker->daysLeft = 50;
  OriginalShip* ship = Ship(1, NX(3) - 6000000, kNY);  // nearest node 2
  AddOriginalEntityCallbackAction(&ship->header, 0, 1, RunOriginalShipRouteAction004b8030, 32);
  og_pack_g_currentEntityCadence = ship->header.cadenceTag;
  EXPECT_EQ(RunOriginalShipRouteAction004b8030(&ship->header), kActionSwitched);
  void* point = Cb(RunOriginalShipAction004c4a00);
  EXPECT_EQ(CurrentRing(ship), (std::vector<Step>{
                            {point, 31, NX(2), kNY},
                            {point, 31, NX(3), kNY},
                            {Cb(RunOriginalShipAction004c4c70), 0, INT_MIN, 0},
                            {Cb(RunOriginalShipAction004c5760), 0, INT_MIN, 0},
                            {point, 31, NX(3), kNY},
                            {point, 31, NX(2), kNY},
                            {point, 216, NX(3) - 6000000, kNY},
                        }));
  EXPECT_EQ(ship->actionCountdown, 3);
  EXPECT_EQ(OriginalShipBaseOrderDepth(ship), 3u);

  // Off its cadence, or with the node out of range, the leg simply ends.
  og_pack_g_currentEntityCadence = ship->header.cadenceTag + 1;
  EXPECT_EQ(RunOriginalShipRouteAction004b8030(&ship->header), kActionComplete);
  og_pack_g_currentEntityCadence = ship->header.cadenceTag;
  ship->header.x = static_cast<uint32_t>(NX(3) - 6553601);
  EXPECT_EQ(RunOriginalShipRouteAction004b8030(&ship->header), kActionComplete);
}

TEST_F(RouteActions, ADockedFleetWithNoPortDaysLeftDepartsWhenItsChainReachesThePort) {
  InView(kViewCaribbeanMap, kSimWorld);
  OriginalShip* ship = Ship(1, NX(4), kNY);
  ship->destinationTown = kTown;
  ship->fleetRole = 2;
  ship->portDays = 0;
  AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, 1, RunOriginalShipAction00425950, 32);
  EXPECT_FALSE(RunOriginalEntityActionSequence(&ship->header));
  EXPECT_EQ(CountShipActions(ship, Cb(RunOriginalShipAction00425970)), 1);
  EXPECT_FALSE(RunOriginalEntityActionSequence(&ship->header));
  EXPECT_NE(ship->header.flags & kShipInPort, 0u);
  EXPECT_EQ(CountShipActions(ship, Cb(RunOriginalShipAction004c54f0)), 1);
  EXPECT_FALSE(RunOriginalEntityActionSequence(&ship->header));
  EXPECT_EQ(ship->header.flags & kShipInPort, 0u);
  EXPECT_NE(ship->header.flags & kShipUnderWay, 0u);
  EXPECT_EQ(ship->portDays, 1);
  EXPECT_EQ(CountShipActions(ship, Cb(RunOriginalShipAction004c54f0)), 0);
}

TEST_F(RouteActions, InPortTheLeaderHoldsItsFollowersUntilItsDaysRunOut) {
  OriginalShip* leader = Ship(1, NX(4), kNY);
  OriginalShip* follower = Ship(1, NX(4), kNY);
  AttachOriginalShipToFleet(follower, leader);
  leader->portDays = 3;
  InView(kViewSailing, kSimSailing);
  EXPECT_EQ(RunOriginalShipAction004c54f0(&leader->header), kActionContinue);
  EXPECT_EQ(CountShipActions(follower, Cb(RunOriginalShipAction004c5840)), 1);
  EXPECT_EQ(CountShipActions(follower, Cb(RunOriginalShipAction004c4c70)), 1);
  InView(kViewBattle, kSimBattle);
  PruneOriginalEntityActionsAtDepth(&follower->header.actionRoot, 0);
  follower->sailCurrent = 200;
  RunOriginalShipAction004c54f0(&leader->header);
  EXPECT_EQ(follower->sailCurrent, 0);
  EXPECT_NE(follower->header.flags & kShipSailOverride, 0u);
  EXPECT_EQ(CountShipActions(follower, Cb(RunOriginalShipAction004c5840)), 0);
  EXPECT_EQ(CountShipActions(follower, Cb(RunOriginalShipAction004c4c70)), 1);
  EXPECT_EQ(leader->portDays, 3);
}

TEST_F(RouteActions, TheSlotApproachSnapsByViewOnceTheHeadingMatches) {
  static OriginalShipArrivalSlot slots[2] = {};
  slots[1].node = 2, slots[1].heading = 10;
  g_shipArrivalSlots[kTown].slots = slots;
  g_shipArrivalSlots[kTown].slotCount = 2;
  struct Case {
    uint32_t view;
    int32_t distance;
    uint8_t heading;
    int result;
  } cases[] = {
      {kViewCaribbeanMap, 5000000, 8, kActionComplete}, {kViewCaribbeanMap, 100, 30, kActionContinue},
      {kViewBattle, 32, 10, kActionComplete},           {kViewBattle, 33, 10, kActionContinue},
      {kViewSailing, 2560, 12, kActionComplete},        {kViewSailing, 2561, 12, kActionContinue},
  };
  for (const Case& c : cases) {
    InView(c.view, c.view == kViewBattle ? kSimBattle : c.view == kViewSailing ? kSimSailing : kSimWorld);
    OriginalShip* ship = Ship(1, NX(2) - c.distance, kNY);
    ship->destinationTown = kTown, ship->arrivalSlot = 1, ship->header.heading = c.heading;
    EXPECT_EQ(RunOriginalShipAction004255a0(&ship->header), c.result) << c.view << " " << c.distance;
    bool onSlot = ship->header.x == static_cast<uint32_t>(NX(2));
    EXPECT_EQ(onSlot, c.result == kActionComplete) << c.view << " " << c.distance;
    if (c.result == kActionContinue) {  // a sixteenth of the way
      EXPECT_EQ(static_cast<int32_t>(ship->header.x), NX(2) - c.distance + c.distance / 16) << c.distance;
    }
  }
  // Saved slot and town numbers that name no slot are never indexed.
  for (auto [town, slot] : {std::pair{kTown, 2}, std::pair{90u, 1}}) {
    OriginalShip* ship = Ship(1, NX(1), kNY);
    ship->destinationTown = static_cast<uint8_t>(town), ship->arrivalSlot = static_cast<int16_t>(slot);
    EXPECT_EQ(RunOriginalShipAction004255a0(&ship->header), kActionComplete);
    EXPECT_EQ(ship->header.x, static_cast<uint32_t>(NX(1)));
  }
}

TEST_F(RouteActions, ARoamingFleetHeadsForTheFlagshipWithinRangeElseForATown) {
  InView(kViewCaribbeanMap, kSimWorld);
  OriginalShip* flagship = Ship(kAllegiancePlayer, NX(3), kNY);
  OriginalShip* near = Ship(1, NX(3) - 4096000, kNY);
  EXPECT_EQ(RunOriginalShipDestinationContinuation00425b90(&near->header), kActionContinue);
  std::vector<Step> ring = CurrentRing(near);
  ASSERT_FALSE(ring.empty());
  EXPECT_EQ(ring[ring.size() - 2], (Step{Cb(RunOriginalShipAction004c4a00), 31, NX(3), kNY}));

  // Farther off, with no priority node: a town with people.
  g_townRecords[kTown].population = 500;
  OriginalShip* far = Ship(1, NX(3) - 4096001, kNY);
  RunOriginalShipDestinationContinuation00425b90(&far->header);
  EXPECT_EQ(far->destinationTown, kTown);
  EXPECT_FALSE(ShipActions(far).empty());

  // Mended: with no town that qualifies the draws stop and the route stays.
  g_townRecords[kTown].population = 0;
  OriginalShip* stuck = Ship(1, NX(1), kNY);
  stuck->destinationTown = 200;
  RunOriginalShipDestinationContinuation00425b90(&stuck->header);
  EXPECT_EQ(stuck->destinationTown, 200);
  EXPECT_TRUE(ShipActions(stuck).empty());
  (void)flagship;
}

TEST_F(RouteActions, TheTownArrivalOnTheMapLogsAndStopsTheClockElsewhereThePortIsPending) {
  InView(kViewCaribbeanMap, kSimWorld);
  og_alias_g_shipDestinationTownIndex = 84;
  OriginalShip* ship = Ship(kAllegiancePlayer, NX(4), kNY);
  AddOriginalEntityCallbackAction(&ship->header, 0, 1, RunOriginalShipAction004c1a70, 24);
  EXPECT_EQ(RunOriginalShipAction004c1a70(&ship->header), kActionContinue);
  EXPECT_EQ(og_alias_g_currentTownIndex, 84);
  EXPECT_NE(ship->header.flags & kShipInPort, 0u);
  EXPECT_EQ(g_activeSimState, kSimStopped);
  std::string log = Log();
  EXPECT_NE(log.find("map-arrival: town=84 root=0000"), std::string::npos) << log;
  EXPECT_NE(log.find(" active=0x00000000 rect=0,0,0,0 world=0x00000000"), std::string::npos) << log;
  EXPECT_EQ(CountShipActions(ship, Cb(RunOriginalShipAction004c1b50)), 1);
  EXPECT_EQ(g_pendingViewCallback, nullptr);

  InView(kViewBattle, kSimBattle);
  AddOriginalEntityCallbackAction(&ship->header, 0, 1, RunOriginalShipAction004c1a70, 24);
  RunOriginalShipAction004c1a70(&ship->header);
  EXPECT_TRUE(OriginalViewIsPending(kViewFrontPort));
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  EXPECT_EQ(g_activeSimState, kSimBattle);
}
