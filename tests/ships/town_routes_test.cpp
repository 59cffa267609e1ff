// The towns' route tables over synthetic "Data/Routes/" files: counted and
// uncounted routes, the cursor's wrap, refused counts and files, assigning
// a route to a ship and resuming a restored ship's point.
#include "world/town_routes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "entity/action_tree.h"
#include "fixtures/byte_writer.h"
#include "fixtures/damaged_files.h"
#include "fixtures/process_runner.h"
#include "fixtures/route_writer.h"
#include "platform/test_log.h"
#include "runtime/file_fault.h"
#include "runtime/path_map.h"
#include "ships/fleet_fixture.h"
#include "ships/npc_trade.h"
#include "ships/route_actions.h"
#include "ships/ship_action_helpers.h"
#include "ships/ship_actions.h"
#include "world/scratch_tree.h"

namespace {

constexpr uint32_t kTown = 3, kOther = 5;

class TownRoutes : public FleetWorld {
 protected:
  void SetUp() override {
    FleetWorld::SetUp();
    scratch_.Enter();
    mkdir("Data", 0755);
    mkdir("Data/Routes", 0755);
    for (uint16_t& cursor : g_routeCursors) cursor = 0;
    g_townRecords[kTown].population = 100;
    g_townRecords[kOther].population = 100;
  }
  void TearDown() override {
    ReleaseOriginalTownRouteTables();
    scratch_.Leave();
    FleetWorld::TearDown();
  }
  static void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
    ScratchDirectory::PutBytes(path, bytes);
  }
  static std::string Path(uint32_t town, const std::string& tail) {
    return std::string("Data/Routes/") + g_townNames[town] + tail;
  }
  static std::vector<RoutePointSpec> Points(int n) {
    std::vector<RoutePointSpec> points;
    for (int i = 0; i < n; ++i) points.push_back({1000 * (i + 1), 500 * (i + 1), 0, 0, 0});
    return points;
  }
  ScratchDirectory scratch_;
};

}  // namespace

TEST_F(TownRoutes, SinglePointRoutesAreNotCountedAndTheCursorWraps) {
  Put(Path(kTown, ".hed"), WriteRouteHeader(3));
  Put(Path(kTown, "_0.pat"), WriteRouteFile(Points(3)));
  Put(Path(kTown, "_1.pat"), WriteRouteFile(Points(2)));
  Put(Path(kTown, "_2.pat"), WriteRouteFile(Points(1)));
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
  EXPECT_EQ(g_townLoadedRouteCounts[kTown], 2);
  OriginalTownRoute* first = FetchOriginalNextShipRouteTableEntry(kTown);
  OriginalTownRoute* second = FetchOriginalNextShipRouteTableEntry(kTown);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->routeNumber, 0);
  EXPECT_EQ(first->pointCount, 3);
  EXPECT_EQ(second->routeNumber, 1);
  EXPECT_EQ(FetchOriginalNextShipRouteTableEntry(kTown), first);
  EXPECT_EQ(FetchOriginalNextShipRouteTableEntry(kOther), nullptr);  // no tables
  // Reloading frees and reads again.
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
  EXPECT_EQ(g_townLoadedRouteCounts[kTown], 2);
}

TEST_F(TownRoutes, CountsBeyondTheFileAndForeignFilesAreRefused) {
  Put(Path(kTown, ".hed"), WriteRouteHeader(4));
  Put(Path(kTown, "_0.pat"), WriteRouteFile(Points(3), "PAT0", 1000000));  // the points are not there
  Put(Path(kTown, "_1.pat"), WriteRouteFile(Points(3), "TAP0"));
  Put(Path(kTown, "_2.pat"), WriteRouteFile(Points(1)));  // one point, between counted routes
  Put(Path(kTown, "_3.pat"), WriteRouteFile(Points(4)));
  Put(Path(kOther, ".hed"), WriteRouteHeader(-7));
  Put(Path(kOther, "_0.pat"), WriteRouteFile(Points(3)));
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
  EXPECT_EQ(g_townLoadedRouteCounts[kTown], 1);
  EXPECT_EQ(g_townRouteTables[kTown][0].points, nullptr);
  EXPECT_EQ(g_townRouteTables[kTown][1].points, nullptr);
  EXPECT_EQ(g_townRouteTables[kTown][3].pointCount, 4);
  EXPECT_EQ(FetchOriginalNextShipRouteTableEntry(kTown), nullptr);  // route 0 has no points to hand out
  EXPECT_EQ(g_townRouteTables[kOther], nullptr);
  EXPECT_EQ(g_townLoadedRouteCounts[kOther], 0);
}

TEST_F(TownRoutes, AssigningPlacesTheShipAndSchedulesEveryPointWithItsStops) {
  std::vector<RoutePointSpec> points = Points(3);
  points[1].flags = kRoutePointStop, points[1].stopValue = 6;
  points[2].flags = kRoutePointPatrolStop, points[2].stopValue = 9;
  Put(Path(kTown, ".hed"), WriteRouteHeader(1));
  Put(Path(kTown, "_0.pat"), WriteRouteFile(points));
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
  OriginalShip* ship = CreateOriginalShip(2, 1);
  SetOriginalFleetFlag400(ship);
  ship->encounterFlags = 0x2000001;
  AssignOriginalShipRouteTableEntry(ship, FetchOriginalNextShipRouteTableEntry(kTown));
  EXPECT_EQ(static_cast<int32_t>(ship->header.x), 1000);
  EXPECT_EQ(static_cast<int32_t>(ship->header.y), 500);
  EXPECT_EQ(ship->header.flags & kShipInPort, 0u);
  EXPECT_EQ(ship->encounterFlags, 1u);
  EXPECT_EQ(ship->actionCountdown, 9);  // the last stop's value
  EXPECT_EQ(CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction004c4a00)), 4);
  EXPECT_EQ(CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipRouteAction004b8030)), 3);
  EXPECT_EQ(CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction004c5760)), 1);
  EXPECT_EQ(CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction004c4fd0)), 1);
  AssignOriginalShipRouteTableEntry(ship, nullptr);
  AssignOriginalShipRouteTableEntry(nullptr, FetchOriginalNextShipRouteTableEntry(kTown));
}

TEST_F(TownRoutes, ResumingSchedulesTheStoredPointOrNothingOutsideTheTable) {
  Put(Path(kTown, ".hed"), WriteRouteHeader(1));
  Put(Path(kTown, "_0.pat"), WriteRouteFile(Points(3)));
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
  OriginalShip* ship = CreateOriginalShip(2, 1);
  ship->homeTown = kTown;
  struct Case {
    int32_t route;
    uint8_t leg;
  } outside[] = {{1, 0}, {-1, 0}, {0, 3}, {0, 200}};
  for (const Case& c : outside) {
    ship->routeIndex = c.route, ship->routeLeg = c.leg;
    ResumeOriginalShipRouteTableStep(ship);
    EXPECT_TRUE(ShipActions(ship).empty()) << c.route << " " << int{c.leg};
    EXPECT_EQ(g_routeCursors[kTown], 0);
  }
  ship->routeIndex = 0, ship->routeLeg = 2;  // the last point
  ResumeOriginalShipRouteTableStep(ship);
  EXPECT_EQ(ship->portDays, 1);
  EXPECT_EQ(static_cast<OriginalRoutePoint*>(g_townRouteTables[kTown][0].points)[2].stopValue, 1);
  EXPECT_EQ(CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction00425730)), 1);
  EXPECT_EQ(CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction00425720)), 1);
  EXPECT_EQ(CountShipActions(ship, reinterpret_cast<void*>(RunOriginalShipAction004c4a00)), 2);
  EXPECT_EQ(g_routeCursors[kTown], 1);
}

// Every damaged form of a route count or a route is refused with one line
// naming the file, however often the tables are reloaded; the town keeps
// its other routes.
TEST_F(TownRoutes, DamagedRouteFilesAreRefusedWithOneLineEach) {
  struct Family {
    std::string file;
    std::vector<uint8_t> good;
    size_t countOffset;
  } families[] = {{".hed", WriteRouteHeader(2), 0}, {"_1.pat", WriteRouteFile(Points(3)), 8}};
  for (const Family& family : families) {
    for (const DamagedFile& damaged : DamagedForms(family.good, family.countOffset)) {
      SCOPED_TRACE(family.file + ", " + damaged.form);
      TestLog log;
      ForgetFileFaultsForTest();
      Put(Path(kTown, ".hed"), WriteRouteHeader(2));
      Put(Path(kTown, "_0.pat"), WriteRouteFile(Points(3)));
      Put(Path(kTown, "_1.pat"), WriteRouteFile(Points(4)));
      Put(Path(kTown, family.file), damaged.bytes);
      for (int round = 0; round < 2; ++round) ReloadOriginalTownRouteTables(kRouteTablePrefix);
      EXPECT_EQ(g_townLoadedRouteCounts[kTown], family.file == ".hed" ? 0 : 1);
      std::vector<std::string> named;
      for (const std::string& line : log.Lines())
        if (line.find("town routes: ") != std::string::npos) named.push_back(line);
      ASSERT_EQ(named.size(), 1u);
      EXPECT_NE(named[0].find("town routes: " + Path(kTown, family.file) + " refused: "), std::string::npos)
          << named[0];
    }
  }
}
