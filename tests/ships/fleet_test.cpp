// Fleets: leadership hand-over and joining, the end of the career when the
// player's last ship leaves in battle, the arrival word of a lone arriving
// leader, broken rings and leaderless followers, the totals, officer counts
// and the leader and member searches.
#include "ships/fleet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/process_runner.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "log_capture.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

class Fleets : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    g_activeViewId = kViewBattle;
    g_pendingViewCallback = nullptr;
    g_presentationFlags = kPresentationLoadingScreen;
  }
  void TearDown() override {
    g_activeViewId = 0;
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    TownShipWorld::TearDown();
  }
  static OriginalShip* Ship(uint8_t type, uint8_t allegiance = 1) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    return ship;
  }
  // A fleet of the types, led by the first.
  static std::vector<OriginalShip*> FleetOf(std::vector<uint8_t> types, uint8_t allegiance = 1) {
    std::vector<OriginalShip*> ships;
    for (uint8_t type : types) ships.push_back(Ship(type, allegiance));
    for (size_t i = 1; i < ships.size(); ++i) AttachOriginalShipToFleet(ships[i], ships[0]);
    return ships;
  }
  static std::vector<OriginalShip*> Walk(OriginalShip* leader) {
    std::vector<OriginalShip*> out;
    ForEachOriginalFleetShip(leader, OriginalFleetMemberCount(leader), [&out](OriginalShip* at) { out.push_back(at); });
    return out;
  }
  static bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipFleetLeader) != 0; }
  static void Place(OriginalShip* ship, int32_t x, int32_t y) {
    ship->header.x = static_cast<uint32_t>(x);
    ship->header.y = static_cast<uint32_t>(y);
  }
};

}  // namespace

TEST_F(Fleets, LeadershipMovesWithItsStateAndTheFlagship) {
  // A ship and two rowing boats: the ship leaves, the first boat leads.
  std::vector<OriginalShip*> a = FleetOf({2, 6, 6});
  DetachOriginalShipFromFleet(a[0]);
  EXPECT_TRUE(Leads(a[1]));
  EXPECT_EQ(Walk(a[1]), (std::vector<OriginalShip*>{a[1], a[2]}));
  EXPECT_EQ(a[2]->fleetLeader, a[1]);
  EXPECT_FALSE(Leads(a[0]));
  EXPECT_EQ(a[0]->fleetNext, nullptr);
  EXPECT_EQ(a[0]->fleetLeader, nullptr);

  // A sloop joining a fleet of boats leads it and takes the leader's state.
  std::vector<OriginalShip*> b = FleetOf({6, 6});
  b[0]->encounterState = 9, b[0]->encounterStats[9] = 4, b[0]->encounterFlags = 0x10;
  b[0]->fleetStance[2] = 3, b[0]->sunkCount = 2, b[0]->flag40Count = 1, b[0]->encounterBytes[0] = 7;
  b[0]->previousPlayerDistance = 5000, b[0]->encounterOffer = 9;
  OriginalShip* sloop = Ship(5, 3);
  AttachOriginalShipToFleet(sloop, b[1]);  // a follower stands for its leader
  EXPECT_TRUE(Leads(sloop));
  EXPECT_FALSE(Leads(b[0]));
  EXPECT_EQ(OriginalFleetMemberCount(sloop), 3u);
  EXPECT_EQ(b[0]->fleetLeader, sloop);
  EXPECT_EQ(b[1]->fleetLeader, sloop);
  EXPECT_EQ(b[0]->header.viewMask, 4u);
  EXPECT_EQ(sloop->header.allegiance, 1);  // the fleet's, not its own
  EXPECT_EQ(sloop->encounterState, 9);
  EXPECT_EQ(sloop->encounterStats[9], 4);
  EXPECT_EQ(sloop->encounterFlags, 0x10u);
  EXPECT_EQ(sloop->fleetStance[2], 3);
  EXPECT_EQ(sloop->sunkCount, 2);
  EXPECT_EQ(sloop->flag40Count, 1);
  EXPECT_EQ(sloop->encounterBytes[0], 7);
  EXPECT_EQ(sloop->previousPlayerDistance, 5000u);
  EXPECT_EQ(sloop->encounterOffer, 255);  // stays with each ship
  EXPECT_EQ(sloop->speedCap, INT32_MAX);

  // Promoting the flagship's follower moves the flagship.
  std::vector<OriginalShip*> c = FleetOf({0, 3}, kAllegiancePlayer);
  EXPECT_EQ(OriginalPrimaryShip(), c[0]);
  g_presentationFlags = 0;
  PromoteOriginalShipFleetLeader(c[1]);
  EXPECT_EQ(OriginalPrimaryShip(), c[1]);
  EXPECT_EQ(c[1]->header.viewMask, 7u);
  EXPECT_EQ(c[0]->header.viewMask, 4u);
  EXPECT_EQ(c[0]->fleetLeader, c[1]);
  EXPECT_EQ(OriginalFleetMemberCount(c[1]), 2u);
  DetachOriginalShipFromFleet(c[0]);
  EXPECT_NE(g_presentationFlags & kPresentationBattleRosterChanged, 0u);
}

TEST_F(Fleets, ThePlayersLastShipLeavingInBattleEndsTheCareer) {
  struct Case {
    const char* name;
    uint32_t view;
    bool alreadyPending;
    bool ends;
  } cases[] = {
      {"battle view", kViewBattle, false, true},
      {"sailing view", kViewSailing, false, false},
      {"map", kViewCaribbeanMap, false, false},
      {"end game already pending", kViewBattle, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TownShipWorld::Reset();
    LogCapture log;
    g_activeViewId = c.view;
    g_endgameOutcomeCode = 0;
    g_pendingViewCallback = c.alreadyPending ? OriginalViewInitializer(kViewEndgame) : nullptr;
    OriginalShip* flagship = Ship(4, kAllegiancePlayer);
    std::strcpy(flagship->shipName, "Saltmarrow");
    DetachOriginalShipFromFleet(flagship);
    EXPECT_FALSE(Leads(flagship));
    EXPECT_EQ(flagship->fleetLeader, nullptr);
    std::vector<std::string> lines = log.Lines("last-primary-detach:");
    if (c.ends) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], "last-primary-detach: ship='Saltmarrow' class=4 flags=0x04008020 fleet-count=1 view=4");
      EXPECT_TRUE(OriginalViewIsPending(kViewEndgame));
      EXPECT_EQ(g_endgameOutcomeCode, 3);  // no hostile ships, no land units
      EXPECT_EQ(g_activeSimState, 0u);
    } else {
      EXPECT_TRUE(lines.empty());
      EXPECT_EQ(g_endgameOutcomeCode, 0);
      EXPECT_EQ(g_pendingViewCallback, c.alreadyPending ? OriginalViewInitializer(kViewEndgame) : nullptr);
    }
  }
}

TEST_F(Fleets, ALoneArrivingLeaderLowersItsTownsArrivalWordOnce) {
  struct Case {
    const char* name;
    uint8_t role;
    uint8_t homeTown;
    bool follower;
    uint16_t before, after;
  } cases[] = {
      {"lone arriving leader", 4, 12, false, 3, 2},
      {"never below 0", 4, 12, false, 0, 0},
      {"an arriving follower", 4, 12, true, 3, 3},
      {"another role", 1, 12, false, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_townRecords[c.homeTown].arrivalShipsOut = c.before;
    OriginalShip* ship = Ship(1);
    if (c.follower) AttachOriginalShipToFleet(ship, Ship(1));
    ship->fleetRole = c.role, ship->homeTown = c.homeTown;
    DetachOriginalShipFromFleet(ship);
    EXPECT_EQ(g_townRecords[c.homeTown].arrivalShipsOut, c.after);
  }
  // A home town past the table changes no record.
  std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(g_townRecords),
                              reinterpret_cast<uint8_t*>(g_townRecords) + sizeof g_townRecords);
  OriginalShip* stray = Ship(1);
  stray->fleetRole = 4, stray->homeTown = 200;
  DetachOriginalShipFromFleet(stray);
  EXPECT_EQ(std::memcmp(before.data(), g_townRecords, before.size()), 0);
  // Released, a lone arriving ship counts once in all.
  g_townRecords[12].arrivalShipsOut = 5;
  OriginalShip* released = Ship(2);
  released->fleetRole = 4, released->homeTown = 12;
  ReleaseOriginalEntity(&released->header);
  EXPECT_EQ(g_townRecords[12].arrivalShipsOut, 4);
}

TEST_F(Fleets, BrokenRingsAndLeaderlessFollowersNeitherCrashNorLoop) {
  LogCapture log;
  std::vector<OriginalShip*> f = FleetOf({0, 1, 2});
  for (OriginalShip* s : f) s->sailorCount = 10;
  // A count beyond the ring: each ship once.
  f[0]->fleetLeader = reinterpret_cast<void*>(uintptr_t{9});
  EXPECT_EQ(QueryOriginalFleetQuantity498Total(f[1]), 30u);
  // A null link ends the walk.
  f[1]->fleetNext = nullptr;
  EXPECT_EQ(QueryOriginalFleetQuantity498Total(f[0]), 20u);
  SetOriginalFleetFlag400(f[0]);
  EXPECT_EQ(f[2]->header.flags & kShipInPort, 0u);

  // A follower without its leader stands for itself, logged once.
  std::vector<OriginalShip*> g = FleetOf({1, 3});
  std::strcpy(g[1]->shipName, "Stray");
  g[1]->fleetLeader = nullptr;
  EXPECT_EQ(OriginalFleetLeaderOf(g[1]), g[1]);
  EXPECT_EQ(QueryOriginalFleetQuantity49cTotal(g[1]), 0u);
  EXPECT_EQ(FindOriginalFleetMemberLowestField5c4(g[1], nullptr), g[1]);
  EXPECT_EQ(log.Lines("fleet: ship 'Stray'").size(), 1u);
  AttachOriginalShipToFleet(Ship(2), g[1]);
  EXPECT_EQ(log.Lines("fleet: ship 'Stray'").size(), 1u);
}

TEST_F(Fleets, TotalsCountsAndTheStruckWalk) {
  std::vector<OriginalShip*> f = FleetOf({0, 2, 6});
  uint32_t sailors[] = {30, 9, 12}, gunners[] = {5, 6, 0}, marines[] = {1, 0, 2};
  for (size_t i = 0; i < f.size(); ++i) {
    f[i]->sailorCount = sailors[i], f[i]->gunnerCount = gunners[i], f[i]->marineCount = marines[i];
    f[i]->sailorsAshore = 1, f[i]->gunnersAshore = 2, f[i]->marinesAshore = static_cast<uint32_t>(i);
  }
  EXPECT_EQ(QueryOriginalFleetQuantity498Total(f[2]), 51u);
  EXPECT_EQ(QueryOriginalFleetQuantity49cTotal(f[1]), 11u);
  EXPECT_EQ(QueryOriginalFleetQuantity4a0Total(f[0]), 3u);
  // Middle thresholds 28 (galleon) and 8 (fluyte); the boat has none.
  EXPECT_EQ(SumOriginalFleetField498Overflow(f[0]), 2u + 1u);
  EXPECT_EQ(CalculateOriginalFleetField4c4Total(f[0]), 3u);
  EXPECT_EQ(CalculateOriginalFleetField4c8Total(f[0]), 6u);
  EXPECT_EQ(CalculateOriginalFleetField4ccTotal(f[0]), 3u);
  EXPECT_EQ(CalculateOriginalFleetCombinedFieldsTotal(f[0]), 12u);
  EXPECT_EQ(CountOriginalFleetValidShips(f[0]), 2u);
  EXPECT_EQ(QueryOriginalFleetQuantity498Total(nullptr), 0u);
  EXPECT_EQ(SumOriginalFleetField498Overflow(nullptr), 0u);
  f[0]->header.flags |= kEntityReleased;
  EXPECT_EQ(QueryOriginalFleetQuantity498Total(f[0]), 0u);
  EXPECT_EQ(SumOriginalFleetField498Overflow(f[0]), 0u);
  f[0]->header.flags &= ~kEntityReleased;

  // The struck walk counts the ships that had not struck, from the ship on.
  f[1]->header.flags |= kShipStruck;
  f[0]->flag40Count = 255;
  EXPECT_EQ(PropagateOriginalFleetFlag40Transitions(f[1]), 0u);
  EXPECT_EQ(f[0]->flag40Count, 1);  // two more, wrapping as a byte
}

TEST_F(Fleets, OfficersAreNonCaptainsOfTheFleetsKind) {
  auto officer = [this](OriginalShip* ship, uint8_t kind, bool captain) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = kind;
    AttachOriginalUnitToShipRoster(ship, unit);
    if (captain) unit->header.flags |= kUnitCaptain;
    return unit;
  };
  std::vector<OriginalShip*> player = FleetOf({1, 4}, kAllegiancePlayer);
  officer(player[0], 16, true);
  officer(player[0], 2, false);
  officer(player[1], 17, false);
  OriginalUnit* first = officer(player[1], 16, false);  // rosters run newest first
  EXPECT_EQ(CountOriginalVictoryEligibleShips(player[0]), 2u);
  EXPECT_EQ(FindOriginalVictoryEligibleShip(player[0]), first);
  std::vector<OriginalShip*> other = FleetOf({1});
  officer(other[0], 16, false);
  OriginalUnit* soldier = officer(other[0], 2, false);
  EXPECT_EQ(CountOriginalVictoryEligibleShips(other[0]), 1u);
  EXPECT_EQ(FindOriginalVictoryEligibleShip(other[0]), soldier);
  EXPECT_EQ(FindOriginalVictoryEligibleShip(Ship(2)), nullptr);
}

TEST_F(Fleets, TheNearestOtherLeader) {
  std::vector<OriginalShip*> mine = FleetOf({1, 2});
  Place(mine[0], 1000, 1000);
  Place(mine[1], 1010, 1000);  // a follower: never a candidate
  EXPECT_EQ(FindOriginalNearestFlaggedShip(mine[1]), nullptr);
  OriginalShip* far = Ship(3);
  OriginalShip* nearA = Ship(3);
  OriginalShip* nearB = Ship(3);
  Place(far, 9000, 1000);
  Place(nearA, 1000, 3000);
  Place(nearB, 3000, 1000);  // as near as nearA, and later in the list
  OriginalShip* found = FindOriginalNearestFlaggedShip(mine[1]);
  EXPECT_TRUE(found == nearA || found == nearB);
  EXPECT_EQ(found, FindOriginalNearestFlaggedShip(mine[0]));
  // The list runs newest first: the later of the equal pair is nearA.
  EXPECT_EQ(found, nearA);
  EXPECT_EQ(FindOriginalNearestFlaggedShip(nullptr), nullptr);
  mine[0]->header.flags |= kEntityReleased;
  EXPECT_EQ(FindOriginalNearestFlaggedShip(mine[0]), nullptr);
  mine[0]->header.flags &= ~kEntityReleased;
}

TEST_F(Fleets, MemberSearchesSkipListedMembersButNeverTheLeader) {
  std::vector<OriginalShip*> f = FleetOf({0, 4, 1, 5});
  const uint32_t leaderListed[] = {EntityLink(f[0]), 0};
  EXPECT_EQ(FindOriginalFleetMemberLowestField5c4(f[2], leaderListed), f[0]);
  std::vector<OriginalShip*> g = FleetOf({4, 3, 1, 1});
  const uint32_t none[] = {0};
  const uint32_t skipFrigate[] = {EntityLink(g[2]), 0};
  EXPECT_EQ(FindOriginalFleetMemberLowestField5c4(g[0], nullptr), g[2]);  // the first of equals
  EXPECT_EQ(FindOriginalFleetMemberLowestField5c4(g[0], none), g[2]);
  EXPECT_EQ(FindOriginalFleetMemberLowestField5c4(g[0], skipFrigate), g[3]);

  for (size_t i = 0; i < g.size(); ++i) Place(g[i], 1000 * static_cast<int32_t>(i), 0);
  EXPECT_EQ(FindOriginalNearestFleetShip(g[1], 2100, 0, nullptr), g[2]);
  EXPECT_EQ(FindOriginalNearestFleetShip(g[1], 2100, 0, skipFrigate), g[3]);
  EXPECT_EQ(FindOriginalNearestFleetShip(g[1], -500, 0, nullptr), g[0]);

  g[1]->speedLoss = 20, g[3]->speedLoss = 40;
  const uint32_t skipLast[] = {EntityLink(g[3]), 0};
  EXPECT_EQ(FindOriginalFleetMemberHighestField5c0(g[0], nullptr), g[3]);
  EXPECT_EQ(FindOriginalFleetMemberHighestField5c0(g[0], skipLast), g[1]);

  // Speed coefficient x mast condition / 256: pinnace 40, brig 40 x 128 /
  // 256 = 20, frigates 40 and 10.
  g[1]->mastCondition = 128, g[3]->mastCondition = 64;
  OriginalShip* const skipWeakest[] = {g[3], nullptr};
  EXPECT_EQ(FindOriginalFleetMemberWeakestCombatValue(g[0], nullptr), g[3]);
  EXPECT_EQ(FindOriginalFleetMemberWeakestCombatValue(g[0], skipWeakest), g[1]);
}
