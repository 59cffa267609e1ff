// Encounter groups: the ring operations, the balance by tier, the group
// speed, one run of a group, the point ahead of the target and the
// corrections every point goes through.
#include "ships/encounter_groups.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "encounter_fixture.h"
#include "entity/point_distance.h"
#include "entity/world_geometry.h"
#include "ships/ship_action_nodes.h"

namespace {

class Groups : public EncounterWorld {
 protected:
  static OriginalShip* Next(const OriginalShip* s) { return static_cast<OriginalShip*>(s->encounterGroupNext); }
  static bool Leads(const OriginalShip* s) { return (s->header.flags & kShipGroupLeader) != 0; }

  // The group of a leader in ring order, after checking every link agrees.
  static std::vector<OriginalShip*> GroupOf(OriginalShip* leader) {
    std::vector<OriginalShip*> ring{leader};
    EXPECT_TRUE(Leads(leader));
    for (OriginalShip* at = Next(leader); at != nullptr && at != leader && ring.size() < 64; at = Next(at)) {
      EXPECT_FALSE(Leads(at));
      EXPECT_EQ(at->encounterGroupLeader, EntityLink(leader));
      ring.push_back(at);
    }
    for (size_t i = 0; i < ring.size(); ++i)
      EXPECT_EQ(ring[i]->encounterGroupPrev, EntityLink(ring[(i + ring.size() - 1) % ring.size()]));
    EXPECT_EQ(leader->encounterGroupLeader, ring.size());
    return ring;
  }
  static std::vector<OriginalShip*> FleetOfTiers(std::vector<uint8_t> tiers) {
    std::vector<OriginalShip*> fleet = FleetOf(1, static_cast<int>(tiers.size()));
    for (size_t i = 0; i < tiers.size(); ++i) fleet[i]->shipTier = tiers[i];
    return fleet;
  }
  // Guns, gunners and shot enough not to board for want of them.
  static void Arm(OriginalShip* ship) {
    ship->cannonCount = ship->gunnerCount = 10;
    ship->shotUnits = 1000;
    ship->marineCount = 0;
    ship->windDirection = 0;
  }
  static OriginalWorldPoint OrderedPoint(OriginalShip* ship) {
    EXPECT_TRUE(CurrentShipNodeRuns(ship, RunOriginalShipAction004c4a00));
    return Current(ship) != nullptr ? ReadShipNodePoint(Current(ship)) : OriginalWorldPoint{};
  }
};

using Ships = std::vector<OriginalShip*>;

}  // namespace

TEST_F(Groups, BalancingByTier) {
  Ships heavy = FleetOfTiers({2, 2, 2, 2, 2, 2});
  RegroupOriginalShipFleetEncounterMembers(heavy[0]);
  EXPECT_EQ(GroupOf(heavy[0]), (Ships{heavy[0], heavy[1]}));
  EXPECT_EQ(GroupOf(heavy[2]), (Ships{heavy[2], heavy[3], heavy[4]}));
  EXPECT_EQ(GroupOf(heavy[5]), (Ships{heavy[5]}));
  for (OriginalShip* s : heavy) EXPECT_NE(s->encounterFlags & 0x1000, 0u);

  Ships mixed = FleetOfTiers({0, 3, 1, 0, 3, 0});
  RegroupOriginalShipFleetEncounterMembers(mixed[0]);
  EXPECT_EQ(GroupOf(mixed[0]), (Ships{mixed[0], mixed[2], mixed[3], mixed[5]}));
  EXPECT_EQ(GroupOf(mixed[1]), (Ships{mixed[1], mixed[4]}));

  BalanceOriginalShipFleetEncounterGroups(mixed[0]);  // balanced once more: unchanged
  EXPECT_EQ(GroupOf(mixed[0]).size(), 4u);
  EXPECT_EQ(GroupOf(mixed[1]).size(), 2u);
  BalanceOriginalShipFleetEncounterGroups(nullptr);
}

TEST_F(Groups, RingOperations) {
  Ships s = FleetOfTiers({0, 0, 0});
  AttachOriginalShipToEncounterGroup(s[1], s[0]);  // s[0] in no group yet: it leads one
  AttachOriginalShipToEncounterGroup(s[2], s[1]);  // a member stands for its leader
  EXPECT_EQ(GroupOf(s[0]), (Ships{s[0], s[1], s[2]}));
  AttachOriginalShipToEncounterGroup(s[1], s[0]);  // already there
  EXPECT_EQ(GroupOf(s[0]), (Ships{s[0], s[1], s[2]}));

  PromoteOriginalShipEncounterGroup(s[2]);  // takes the group over
  EXPECT_FALSE(Leads(s[0]));
  EXPECT_EQ(GroupOf(s[2]), (Ships{s[2], s[0], s[1]}));

  DetachOriginalShipEncounterGroup(s[0]);  // a member
  EXPECT_EQ(GroupOf(s[2]), (Ships{s[2], s[1]}));
  EXPECT_EQ(s[0]->encounterGroupNext, nullptr);
  EXPECT_EQ(s[0]->encounterGroupLeader, 0u);

  DetachOriginalShipEncounterGroup(s[2]);  // the leader of two
  EXPECT_EQ(GroupOf(s[1]), (Ships{s[1]}));
  EXPECT_FALSE(Leads(s[2]));
  EXPECT_EQ(s[2]->encounterGroupPrev, 0u);
  DetachOriginalShipEncounterGroup(s[1]);  // the leader of one
  EXPECT_FALSE(Leads(s[1]));
  EXPECT_EQ(s[1]->encounterGroupNext, nullptr);
}

TEST_F(Groups, GroupSpeedIsTheSlowestAndSlowOrStruckShipsSplitOff) {
  Ships g = FleetOfTiers({0, 0, 0, 0});
  for (OriginalShip* s : g) AttachOriginalShipToEncounterGroup(s, g[0]);
  g[1]->mastCondition = 128;  // half the masts
  g[2]->mastCondition = 0;    // below 5
  g[3]->header.flags |= kShipStruck;
  uint32_t speed = QueryOriginalEncounterGroupSpeed(g[0]);
  EXPECT_EQ(GroupOf(g[0]), (Ships{g[0], g[1]}));
  EXPECT_EQ(GroupOf(g[2]), (Ships{g[2]}));
  EXPECT_EQ(GroupOf(g[3]), (Ships{g[3]}));
  DetachOriginalShipEncounterGroup(g[1]);
  PromoteOriginalShipEncounterGroup(g[1]);
  EXPECT_EQ(speed, QueryOriginalEncounterGroupSpeed(g[1])) << "the slowest that stays";
  EXPECT_LT(speed, QueryOriginalEncounterGroupSpeed(g[0]));
}

TEST_F(Groups, AGroupOfOneRunsItsLeaderStepAndTheBreakUp) {
  In(kSimSailing);
  OriginalShip* flagship = Flagship(0, 1000000);
  Arm(flagship);
  OriginalShip* leader = Ship(1, 3, 0, 0);
  Arm(leader);
  PromoteOriginalShipEncounterGroup(leader);
  RunOriginalShipEncounterGroup(leader, nullptr);  // state 0: keep away from the nearest player ship
  OriginalWorldPoint p = OrderedPoint(leader);
  int32_t ex = 0, ey = 0;
  OffsetOriginalPositionByHeading(0, 0, 0, 81920, &ex, &ey);  // straight away from the flagship
  EXPECT_EQ(p.x, ex);
  EXPECT_EQ(p.y, ey);
  EXPECT_EQ(leader->speedCap, INT_MAX);
  EXPECT_EQ(GroupOf(leader), (Ships{leader}));

  OriginalShip* struck = Ship(1, 3, 0, 0);
  Arm(struck);
  struck->header.flags |= kShipStruck;
  PromoteOriginalShipEncounterGroup(struck);
  OriginalEntityActionNode* before = Current(struck);
  RunOriginalShipEncounterGroup(struck, flagship);
  EXPECT_EQ(Current(struck), before) << "a struck leader takes no step";
  EXPECT_EQ(GroupOf(struck), (Ships{struck}));
}

TEST_F(Groups, MembersFollowInColumnAtTheGroupSpeed) {
  In(kSimSailing);
  OriginalShip* flagship = Flagship(0, -2000000);
  Arm(flagship);
  Ships g = FleetOfTiers({0, 0});
  g[0]->header.heading = 0;
  g[1]->header.y = 700;
  for (OriginalShip* s : g) s->header.allegiance = 3, Arm(s), AttachOriginalShipToEncounterGroup(s, g[0]);
  uint32_t speed = QueryOriginalEncounterGroupSpeed(g[0]);
  RunOriginalShipEncounterGroup(g[0], flagship);
  OriginalWorldPoint p = OrderedPoint(g[1]);
  int32_t ex = 0, ey = 0;
  OffsetOriginalPositionByHeading(0, 0, 128, 450, &ex, &ey);
  EXPECT_EQ(p.x, ex);
  EXPECT_EQ(p.y, ey) << "450 behind the ship ahead";
  EXPECT_EQ(g[1]->speedCap, static_cast<int32_t>(speed * 0.4)) << "closer than 750";
}

TEST_F(Groups, ABoardingLeaderPursuesItsTarget) {
  In(kSimSailing);
  OriginalShip* target = Flagship(0, 1000);
  target->marineCount = 0;
  OriginalShip* leader = Ship(1, 3, 0, 0);
  Arm(leader);
  leader->marineCount = 40;
  PromoteOriginalShipEncounterGroup(leader);
  RunOriginalShipEncounterGroup(leader, target);
  EXPECT_TRUE(CurrentShipNodeRuns(leader, RunOriginalShipAction004c4b70));
  EXPECT_EQ(CurrentShipNodeTarget(leader), target);
  EXPECT_NE(leader->header.flags & 0x1, 0u);
}

TEST_F(Groups, EveryCandidateRejectedGivesThePointAheadOfTheTarget) {
  OriginalShip* ship = Ship(1, 3, 0, 0);
  OriginalShip* target = Ship(1, 5, 100000, 100000);
  target->header.heading = 64;
  ship->header.speed = target->header.speed = 1000000;  // both arrive at once everywhere
  int32_t x = 0, y = 0;
  ChooseOriginalShipEncounterPoint(ship, target, &x, &y);
  int32_t ex = 0, ey = 0;
  OffsetOriginalPositionByHeading(100000, 100000, 64, 256, &ex, &ey);
  EXPECT_EQ(x, ex);
  EXPECT_EQ(y, ey);

  OriginalEncounterCandidate c[7 * 50];
  ComputeOriginalShipEncounterFormationPositions(target, c, 50, 256);
  OffsetOriginalPositionByHeading(100000, 100000, 64, 256 * 50, &ex, &ey);
  EXPECT_EQ(c[49].x, ex) << "ray 0 from 256";
  EXPECT_EQ(ApproximatePointDistance(100000, 100000, c[50].x, c[50].y) / 4, 32u / 4) << "the side rays from 32";
}

TEST_F(Groups, FollowingPointAndTheWindAndNearbyCorrections) {
  OriginalShip* ahead = Ship(1, 3, 1000, 1000);
  int32_t x = 0, y = 0;
  ahead->header.heading = 0;
  QueryOriginalFormationFollowingPoint(nullptr, ahead, &x, &y);
  int32_t ex = 0, ey = 0;
  OffsetOriginalPositionByHeading(1000, 1000, 128, 450, &ex, &ey);
  EXPECT_EQ(x, ex);
  EXPECT_EQ(y, ey);

  struct WindCase {
    uint8_t wind;
    uint8_t along;  // 0: unchanged
  } winds[] = {{100, 188}, {128, 40}, {200, 0}};
  for (const WindCase& c : winds) {
    OriginalShip* ship = Ship(1, 3, 0, 0);
    ship->windDirection = c.wind;
    int32_t px = 0, py = -10000, ex = 0, ey = -10000;
    if (c.along != 0) OffsetOriginalPositionByHeading(0, 0, c.along, 10000, &ex, &ey);
    AdjustOriginalEncounterHeadingPoint(ship, &px, &py);
    EXPECT_EQ(px, ex) << int(c.wind);
    EXPECT_EQ(py, ey) << int(c.wind);
  }

  struct NearCase {
    int32_t otherY;
    uint8_t along;  // a tie takes the second candidate
  } nears[] = {{-300, 192}, {-500, 236}, {-900, 0}};
  for (const NearCase& c : nears) {
    OriginalShip* ship = Ship(1, 3, 0, 0);
    Near(ship, {nullptr, Ship(1, 3, 0, c.otherY)});
    int32_t px = 0, py = -10000, ex = 0, ey = -10000;
    if (c.along != 0) OffsetOriginalPositionByHeading(0, 0, c.along, 10000, &ex, &ey);
    AdjustOriginalEncounterNearbyPoint(ship, &px, &py);
    EXPECT_EQ(px, ex) << c.otherY;
    EXPECT_EQ(py, ey) << c.otherY;
  }
}

TEST_F(Groups, NoTerrainCorrectionOutsideTheCloseViews) {
  In(kSimWorld);
  OriginalShip* ship = Ship(1, 3, 0, 0);
  ship->header.flags |= 0x2000000;
  int32_t x = 5000, y = 7000;
  AdjustOriginalEncounterTerrainPoint(ship, &x, &y);
  EXPECT_EQ(x, 5000);
  EXPECT_EQ(y, 7000);
}

TEST_F(Groups, TheBreakUpPassSplitsShipsBesideThePlayerByRole) {
  In(kSimSailing);
  OriginalShip* flagship = Flagship(0, 0);
  Arm(flagship);
  flagship->marineCount = 1000;  // never boarded
  Ships g = FleetOfTiers({0, 0, 0});
  g[0]->header.y = 300, g[1]->header.y = 400, g[2]->header.y = 1500;
  g[1]->fleetRole = 25;  // 4 x 25: always, within 500
  g[2]->fleetRole = 25;  // but 1,500 away
  for (OriginalShip* s : g) s->header.allegiance = 3, Arm(s), AttachOriginalShipToEncounterGroup(s, g[0]);
  RunOriginalShipEncounterGroup(g[0], flagship);
  EXPECT_EQ(GroupOf(g[1]), (Ships{g[1]}));
  EXPECT_EQ(GroupOf(g[0]), (Ships{g[0], g[2]}));
}

TEST_F(Groups, AMemberOutOfColumnCutsOffTheShipBehindIt) {
  In(kSimSailing);
  OriginalShip* flagship = Flagship(0, -3000000);
  Arm(flagship);
  Ships g = FleetOfTiers({0, 0, 0, 0});
  g[1]->header.y = 4600, g[2]->header.y = 4700, g[3]->header.y = 4800;
  for (OriginalShip* s : g) s->header.allegiance = 3, Arm(s), AttachOriginalShipToEncounterGroup(s, g[0]);
  RunOriginalShipEncounterGroup(g[0], flagship);
  EXPECT_EQ(GroupOf(g[0]), (Ships{g[0], g[1], g[3]})) << "the next one closes up behind the straggler";
  EXPECT_EQ(GroupOf(g[2]), (Ships{g[2]}));
}
