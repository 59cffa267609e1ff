// Encounter approach: the keep-away point, the explosion chances beside
// the target and the heading sector.
#include "ships/encounter_approach.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "encounter_fixture.h"
#include "entity/world_geometry.h"
#include "ships/encounter_groups.h"
#include "ships/ship_action_nodes.h"

namespace {

class Approach : public EncounterWorld {};

}  // namespace

TEST_F(Approach, AFleetSeekingAFightAlwaysGetsItsKeepAwayPoint) {
  In(kSimSailing);
  OriginalShip* target = Ship(1, kAllegiancePlayer, 3000000, 5000000);
  struct Case {
    uint8_t state;
    int32_t targetY;
    bool scheduled;
  } cases[] = {{5, 5000000, true}, {0, 5000000, false}, {0, 3000000 + 1146880, true}, {0, 3000000 + 1146881, false}};
  for (const Case& c : cases) {
    target->header.y = static_cast<uint32_t>(c.targetY);
    OriginalShip* ship = Ship(1, 3, 3000000, 3000000);
    ship->encounterState = c.state;
    ship->windDirection = 0;
    ScheduleOriginalShipEncounterApproach(ship, target);
    ASSERT_EQ(CurrentShipNodeRuns(ship, RunOriginalShipAction004c4a00), c.scheduled) << int(c.state) << " " << c.targetY;
    if (!c.scheduled) continue;
    OriginalWorldPoint p = ReadShipNodePoint(Current(ship));
    int32_t ex = 0, ey = 0;
    OffsetOriginalPositionByHeading(3000000, 3000000, 0, 81920, &ex, &ey);
    EXPECT_EQ(p.x, ex);
    EXPECT_EQ(p.y, ey) << "81,920 straight away from the target";
  }
}

TEST_F(Approach, ExplosionChancesBesideTheTarget) {
  constexpr int kTrials = 3000;
  OriginalShip* target = Ship(1, kAllegiancePlayer, 0, 500);
  auto* savedState = g_entityActionCallbacks[kSlotUpdateOriginalShipPartnerState004c2a80];
  g_entityActionCallbacks[kSlotUpdateOriginalShipPartnerState004c2a80] = reinterpret_cast<void*>(UpdateShipSinkingState);
  struct Case {
    const char* what;
    uint8_t role;
    uint8_t condition;
    bool boarding;
    bool onCadence;
    int percent;
  } cases[] = {
      {"battered, role 0", 0, 79, false, true, 1},
      {"battered, role 4", 4, 79, false, true, 9},
      {"sound", 4, 80, false, true, 0},
      {"off the cadence", 4, 10, false, false, 0},
      {"outnumbered aboard, role 0", 0, 200, true, true, 0},
      {"outnumbered aboard, role 3", 3, 200, true, true, 3},
  };
  for (const Case& c : cases) {
    OriginalShip* leader = Ship(1, 3, 0, 0);
    OriginalShip* ship = Ship(1, 3, 0, 0);
    ship->fleetRole = c.role;
    ship->overallCondition = c.condition;
    ship->marineCount = 10;
    target->marineCount = 16;  // more than 10 x 1.5
    if (c.boarding) ship->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
    og_pack_g_currentEntityCadence = c.onCadence ? ship->header.cadenceTag : ship->header.cadenceTag + 1;
    int exploded = 0;
    for (int i = 0; i < kTrials; ++i) {
      AttachOriginalShipToEncounterGroup(ship, leader);
      UpdateOriginalShipEncounterImpacts(ship, target);
      if ((ship->header.flags & kShipGroupLeader) != 0) ++exploded;  // split off into a group of its own
    }
    double p = c.percent / 101.0;
    EXPECT_NEAR(exploded, kTrials * p, 4 * std::sqrt(kTrials * p * (1 - p)) + 1) << c.what;
  }
  g_entityActionCallbacks[kSlotUpdateOriginalShipPartnerState004c2a80] = savedState;
}

TEST_F(Approach, HeadingSector) {
  struct Case {
    const char* what;
    int32_t range;
    uint8_t start;
    uint32_t width;
    int32_t px, py;
    uint32_t expected;
  } cases[] = {
      {"ahead, inside", 81920, 256 - 64, 128, 0, -1000, 1000},
      {"a width of 0 holds nothing", 81920, 0, 0, 0, -1000, INT_MAX},
      {"at the range", 1000, 256 - 64, 128, 0, -1000, INT_MAX},
      {"behind", 81920, 256 - 64, 128, 0, 1000, INT_MAX},
      {"a width past a byte wraps", 81920, 0, 256, 1000, 0, INT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QueryOriginalPointInHeadingSector(0, 0, c.range, c.start, c.width, c.px, c.py), c.expected) << c.what;
  uint8_t heading = 0;
  EXPECT_EQ(QueryOriginalPointInHeadingSector(0, 0, 81920, 0, 128, 1000, 0, &heading), 1000u);
  EXPECT_EQ(heading, 64);
}
