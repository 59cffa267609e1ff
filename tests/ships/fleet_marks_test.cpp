// What fleets leave and how they keep together: sail matching to the
// slowest ship, the world-node markers where ships met the player, and the
// flagship's track points.
#include <gtest/gtest.h>

#include <cstdio>

#include "fixtures/navigation_writer.h"
#include "fixtures/scratch_tree.h"
#include "ships/navigation_nodes.h"
#include "ships/ship.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

class FleetMarks : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
  }
  void TearDown() override {
    ReleaseOriginalNavigationNodes(&g_worldNodes, &g_worldNodeCount, nullptr);
    TownShipWorld::TearDown();
  }
  void LoadNodes() {
    NavigationFiles files = WriteNavigationSet({{0, 0, {}}, {1000000, 1000000, {2}}, {9000000, 1000000, {1}}});
    FILE* f = fopen("set.nf", "wb");
    fwrite(files.nodeFile.data(), 1, files.nodeFile.size(), f);
    fclose(f);
    f = fopen("set.roo", "wb");
    fwrite(files.routeFile.data(), 1, files.routeFile.size(), f);
    fclose(f);
    g_worldNodes = LoadOriginalNavigationNodes("set.nf", &g_worldNodeCount, nullptr);
    ASSERT_NE(g_worldNodes, nullptr);
  }
  static OriginalShip* Ship(uint8_t type, uint8_t allegiance, int32_t x, int32_t y) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    return ship;
  }
  static void Near(OriginalShip* ship, OriginalShip* other) {
    ship->nearbyShips[ship->nearbyShipCount++] = other;
  }
  static uint32_t Markers() { return g_entityClassSlots[11].count; }
  ScratchTree tree;
};

}  // namespace

TEST_F(FleetMarks, EveryShipIsHeldToThePaceOfTheSlowest) {
  // Ratings (coefficient x mast condition) >> 8 of 36, 40 and 44.
  og_alias_g_shipClassSpeedCoefficients[0] = 72;
  og_alias_g_shipClassSpeedCoefficients[1] = 80;
  og_alias_g_shipClassSpeedCoefficients[5] = 88;
  OriginalShip* leader = Ship(1, 1, 0, 0);
  OriginalShip* second = Ship(5, 1, 0, 0);
  OriginalShip* third = Ship(0, 1, 0, 0);
  OriginalShip* boat = Ship(kShipTypeRowingBoat, 1, 0, 0);
  for (OriginalShip* s : {second, third, boat}) AttachOriginalShipToFleet(s, leader);
  for (OriginalShip* s : {leader, second, third}) s->mastCondition = 128;
  RecalculateOriginalFleetVisualCoefficients(second);
  EXPECT_EQ(third->sailOverride, 255);
  EXPECT_EQ(leader->sailOverride, 230);
  EXPECT_EQ(second->sailOverride, 209);
  EXPECT_EQ(boat->sailOverride, 255);  // no rating of its own; it sets no pace
  for (OriginalShip* s : {leader, second, third, boat}) EXPECT_NE(s->header.flags & 0x100, 0u);
}

TEST_F(FleetMarks, AShipThatMetTheFlagshipLeavesOneMarkerAtItsNearestNode) {
  LoadNodes();
  OriginalShip* flagship = Ship(1, kAllegiancePlayer, 1000000, 1000000);
  OriginalShip* other = Ship(1, 2, 1100000, 1000000);
  OriginalShip* far = Ship(1, 2, 1000000 + 327681, 1000000);
  Near(flagship, other);
  Near(flagship, far);
  EXPECT_EQ(CreateOriginalNearbyShipNodeMarkers(flagship), 2u);
  ASSERT_EQ(Markers(), 1u);
  auto* marker = static_cast<OriginalClass11Entity*>(g_entityClassSlots[11].head);
  EXPECT_EQ(marker->worldNode, 1);
  EXPECT_EQ(marker->daysLeft, 80);
  EXPECT_EQ(marker->header.x, 1000000u);
  EXPECT_EQ(g_worldNodes[1].markerCount, 1);
  EXPECT_EQ(other->nodeMarker, EntityLink(marker));
  EXPECT_EQ(far->nodeMarker, 0u);
  CreateOriginalNearbyShipNodeMarkers(flagship);
  EXPECT_EQ(Markers(), 1u);

  // A ship of the player in port leaves none for the ships it meets.
  flagship->header.flags |= kShipInPort;
  far->header.x = 1100000;
  CreateOriginalNearbyShipNodeMarkers(flagship);
  EXPECT_EQ(far->nodeMarker, 0u);
}

TEST_F(FleetMarks, WithoutAWorldNodeNoMarkerRecordIsTaken) {
  OriginalShip* flagship = Ship(1, kAllegiancePlayer, 1000000, 1000000);
  OriginalShip* other = Ship(1, 2, 1100000, 1000000);
  Near(flagship, other);
  for (int pass = 0; pass < 5; ++pass) CreateOriginalNearbyShipNodeMarkers(flagship);
  EXPECT_EQ(Markers(), 0u);
  EXPECT_EQ(other->nodeMarker, 0u);
}

TEST_F(FleetMarks, TrackPointsFollowTheFlagshipAtTheirSpacing) {
  SpawnOriginalClass13NearPrimaryShip();  // no flagship: nothing
  EXPECT_EQ(g_entityClassSlots[13].count, 0u);
  OriginalShip* flagship = Ship(1, kAllegiancePlayer, 5000000, 5000000);
  SpawnOriginalClass13NearPrimaryShip();
  ASSERT_EQ(g_entityClassSlots[13].count, 1u);
  flagship->header.x += kTrackPointSpacing;
  SpawnOriginalClass13NearPrimaryShip();
  EXPECT_EQ(g_entityClassSlots[13].count, 1u);
  flagship->header.x += 1;
  SpawnOriginalClass13NearPrimaryShip();
  EXPECT_EQ(g_entityClassSlots[13].count, 2u);
  EXPECT_EQ(static_cast<OriginalEntity*>(g_entityClassSlots[13].head)->x, flagship->header.x);
}
