// The class clean-ups of a release, against the first-version ships: the
// home town's counters, tracked-ship links, carried boats, fleets, escort
// and target links between units, class-16 markers on their carriers.
#include <gtest/gtest.h>

#include <cstring>

#include "entity/entity.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "ships/ship.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "world/image_vars.h"

namespace {

class ReleaseCleanup : public LandWorld {
 protected:
  static OriginalShip* Ship(uint8_t role, uint8_t town) {
    OriginalShip* ship = CreateOriginalShip(2, 1);
    EXPECT_NE(ship, nullptr);
    ship->fleetRole = role;
    ship->homeTown = town;
    return ship;
  }
  static OriginalUnit* Unit(uint8_t type) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = type;
    return unit;
  }
};

}  // namespace

TEST_F(ReleaseCleanup, HomeTownCountersFollowTheShipsRole) {
  struct Case {
    const char* name;
    uint8_t role;
    bool inFleet;
    bool inactive;
    uint16_t guardFleets, shipsOut;
  } cases[] = {
      {"role 0 lone leader", 0, false, false, 11, 20},
      {"role 0 in a fleet of two", 0, true, false, 10, 20},
      {"role 0 lone leader on the inactive ring", 0, false, true, 10, 20},
      {"role 4", 4, false, false, 10, 19},
      {"role 1", 1, false, false, 10, 20},
  };
  for (const Case& c : cases) {
    g_townRecords[7].pendingGuardFleets = 10;
    g_townRecords[7].arrivalShipsOut = 20;
    OriginalShip* ship = Ship(c.role, 7);
    OriginalShip* mate = c.inFleet ? Ship(0, 9) : nullptr;
    if (mate != nullptr) AttachOriginalShipToFleet(mate, ship);
    if (c.inactive) MoveOriginalEntityToInactiveList(&ship->header);
    ReleaseOriginalEntity(&ship->header);
    EXPECT_EQ(g_townRecords[7].pendingGuardFleets, c.guardFleets) << c.name;
    EXPECT_EQ(g_townRecords[7].arrivalShipsOut, c.shipsOut) << c.name;
    if (mate != nullptr) ReleaseOriginalEntity(&mate->header);
  }
}

TEST_F(ReleaseCleanup, ArrivalCounterStopsAtZeroAndTownsBeyondTheTableAreLeftAlone) {
  g_townRecords[3].arrivalShipsOut = 0;
  ReleaseOriginalEntity(&Ship(4, 3)->header);
  EXPECT_EQ(g_townRecords[3].arrivalShipsOut, 0);  // never wraps to 65,535
  g_townRecords[3].arrivalShipsOut = 1;
  ReleaseOriginalEntity(&Ship(4, 3)->header);
  EXPECT_EQ(g_townRecords[3].arrivalShipsOut, 0);  // one decrement per ship

  std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(g_townRecords),
                              reinterpret_cast<uint8_t*>(g_townRecords) + sizeof g_townRecords);
  for (uint8_t town : {85, 200, 255}) {
    ReleaseOriginalEntity(&Ship(4, town)->header);
    ReleaseOriginalEntity(&Ship(0, town)->header);
  }
  EXPECT_TRUE(std::memcmp(before.data(), g_townRecords, before.size()) == 0);
}

TEST_F(ReleaseCleanup, TrackedShipLinksTakeTheStaleMaskFirstMatchOnly) {
  OriginalShip* ship = Ship(1, 0);
  og_alias_g_trackedShipSlotB = EntityLink(ship);
  og_alias_g_trackedShipSlotC = EntityLink(ship);
  g_staleFlagMask = 4;
  og_alias_g_trackedShipSlotBStale = 1;
  ReleaseOriginalEntity(&ship->header);
  EXPECT_EQ(og_alias_g_trackedShipSlotAStale, 0);
  EXPECT_EQ(og_alias_g_trackedShipSlotBStale, 5);
  EXPECT_EQ(og_alias_g_trackedShipSlotCStale, 0);
}

TEST_F(ReleaseCleanup, ShipsFreeTheirBoatsLeaveTheirFleetAndSeverTheirLinks) {
  OriginalShip* leader = Ship(1, 0);
  OriginalShip* follower = Ship(1, 0);
  AttachOriginalShipToFleet(follower, leader);
  ASSERT_NE(CreateOriginalShipLinkedRecord(leader), nullptr);
  ASSERT_NE(CreateOriginalShipLinkedRecord(leader), nullptr);
  leader->targetTable = OriginalMalloc(4096);
  ReleaseOriginalEntity(&leader->header);
  EXPECT_EQ(leader->boatChain, nullptr);
  EXPECT_EQ(leader->boatCount, 0u);
  EXPECT_EQ(leader->targetTable, nullptr);
  EXPECT_EQ(leader->header.allegiance, kAllegianceReleased);
  EXPECT_NE(follower->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(OriginalFleetMemberCount(follower), 1u);
  EXPECT_EQ(follower->fleetNext, follower);
}

TEST_F(ReleaseCleanup, RowingBoatsKeepTheirShipLink) {
  OriginalShip* ship = Ship(1, 0);
  OriginalShip* boat = CreateOriginalShip(kShipTypeRowingBoat, 1);
  boat->boatChain = ship;  // a boat in the water names the ship it came from
  ReleaseOriginalEntity(&boat->header);
  EXPECT_EQ(boat->boatChain, ship);
}

TEST_F(ReleaseCleanup, RetiringUnitsClearEscortAndTargetLinks) {
  OriginalUnit* retiring = Unit(13);
  OriginalUnit* partner = Unit(16);
  OriginalUnit* escort = Unit(1);
  OriginalUnit* watcher = Unit(2);
  retiring->leader = EntityLink(partner);
  retiring->following = 1;
  partner->leadsPrisoner = 1;
  escort->leader = EntityLink(retiring);
  escort->following = 1;
  watcher->nearestFriend = EntityLink(retiring);
  watcher->nearestFriendDistance = 300;
  ReleaseOriginalEntity(&retiring->header);
  EXPECT_EQ(escort->leader, 0u);
  EXPECT_EQ(escort->following, 0);
  EXPECT_EQ(escort->strength, g_unitTypeDefaults[1]);
  EXPECT_EQ(escort->strengthCurrent, g_unitTypeDefaults[1]);
  EXPECT_EQ(watcher->nearestFriend, 0u);
  EXPECT_EQ(watcher->nearestFriendDistance, 0x7fffffffu);
  EXPECT_EQ(partner->leadsPrisoner, 0);  // nobody else escorts it
}

TEST_F(ReleaseCleanup, PartnerStaysEscortedWhileAnotherUnitEscortsIt) {
  OriginalUnit* retiring = Unit(13);
  OriginalUnit* partner = Unit(16);
  OriginalUnit* second = Unit(13);
  retiring->leader = second->leader = EntityLink(partner);
  retiring->following = second->following = 1;
  partner->leadsPrisoner = 1;
  ReleaseOriginalEntity(&retiring->header);
  EXPECT_EQ(partner->leadsPrisoner, 1);
  EXPECT_EQ(second->leader, EntityLink(partner));
}

TEST_F(ReleaseCleanup, UnitsLeaveTheirShipAndFreeTheirPath) {
  OriginalShip* ship = Ship(1, 0);
  OriginalUnit* unit = Unit(16);
  unit->header.allegiance = 1;
  AttachOriginalUnitToShipRoster(ship, unit);
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 1u);
  unit->pathBuffer = EntityLink(OriginalMalloc(96));
  ReleaseOriginalEntity(&unit->header);
  EXPECT_EQ(ship->rosterHead, 0u);
  EXPECT_EQ(ship->personCount, 0u);
  EXPECT_EQ(unit->pathBuffer, 0u);
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 0u);
  EXPECT_EQ(g_entityClassSlots[4].count, 0u);
}

// A saved chain that loops and lacks the marker: the search ends and the
// chain is left as it was.
TEST_F(ReleaseCleanup, AMarkerMissingFromALoopingChainLeavesItAlone) {
  OriginalEntity* carrier = Make(4);
  auto* near = reinterpret_cast<OriginalClass16Entity*>(Make(16));
  auto* far = reinterpret_cast<OriginalClass16Entity*>(Make(16));
  auto* stray = reinterpret_cast<OriginalClass16Entity*>(Make(16));
  EntityExtension(carrier)->attachedChainHead = EntityLink(near);
  near->chainNext = EntityLink(far);
  far->chainNext = EntityLink(near);
  stray->carrier = EntityLink(carrier);
  carrier->attachedCount = 3;
  EXPECT_EQ(DetachOriginalClass16Entity(&stray->header), carrier);
  EXPECT_EQ(EntityExtension(carrier)->attachedChainHead, EntityLink(near));
  EXPECT_EQ(far->chainNext, EntityLink(near));
  far->chainNext = near->chainNext = stray->carrier = 0;
  EntityExtension(carrier)->attachedChainHead = 0;
}

TEST_F(ReleaseCleanup, MarkersLeaveTheirCarrierEvenWhenItWentFirst) {
  OriginalEntity* carrier = Make(4);
  auto* near = reinterpret_cast<OriginalClass16Entity*>(Make(16));
  auto* far = reinterpret_cast<OriginalClass16Entity*>(Make(16));
  for (OriginalClass16Entity* marker : {far, near}) {  // pushed at the chain head
    marker->chainNext = EntityExtension(carrier)->attachedChainHead;
    EntityExtension(carrier)->attachedChainHead = EntityLink(marker);
    marker->carrier = EntityLink(carrier);
    MoveOriginalEntityToInactiveList(&marker->header);
    ++carrier->attachedCount;
  }
  EXPECT_EQ(DetachOriginalClass16Entity(&far->header), carrier);
  EXPECT_EQ(EntityExtension(carrier)->attachedChainHead, EntityLink(near));
  EXPECT_EQ(near->chainNext, 0u);
  EXPECT_EQ(far->carrier, 0u);
  EXPECT_EQ(far->header.flags & kEntityInactive, 0u);
  EXPECT_EQ(carrier->attachedCount, 1);
  EXPECT_EQ(DetachOriginalClass16Entity(&far->header), nullptr);  // no carrier now

  ReleaseOriginalEntity(carrier);
  ReleaseOriginalEntity(&near->header);  // reads the released carrier in its pool
  EXPECT_EQ(EntityExtension(carrier)->attachedChainHead, 0u);
  EXPECT_EQ(carrier->attachedCount, 0);
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 0u);
}

TEST_F(ReleaseCleanup, BuildingsFreeTheirBuffers) {
  auto* building = reinterpret_cast<OriginalBuilding*>(Make(6));
  void** buffers[] = {&building->spotPoints, &building->spotStates, &building->blockPoints, &building->blockStates,
                      &building->markers};
  for (void** buffer : buffers) *buffer = OriginalMalloc(48);
  ReleaseOriginalEntity(&building->header);
  for (void** buffer : buffers) EXPECT_EQ(*buffer, nullptr);
}

TEST_F(ReleaseCleanup, ShipsAndUnitsReleaseTheirAttachedAnimations) {
  ReleaseAllOriginalAttachedAnimations();
  auto attach = [](void*& slot) {
    ASSERT_NE(CreateOriginalAttachedAnimation(reinterpret_cast<OriginalAttachedAnimation**>(&slot), nullptr, 0, 0, 0),
              nullptr);
  };
  OriginalShip* ship = Ship(1, 0);
  attach(ship->sideGroups[0].attachments[0]);
  attach(ship->sideGroups[5].attachments[1]);
  attach(ship->mastGroups[2].attachments[7]);
  OriginalUnit* unit = Unit(18);
  attach(unit->fuseAnimation);
  attach(unit->smokeAnimation);
  ASSERT_EQ(g_activeAnimationCount, 5);
  ReleaseOriginalEntity(&ship->header);
  EXPECT_EQ(g_activeAnimationCount, 2);
  EXPECT_EQ(ship->mastGroups[2].attachments[7], nullptr);
  ReleaseOriginalEntity(&unit->header);
  EXPECT_EQ(g_activeAnimationCount, 0);
  EXPECT_EQ(unit->fuseAnimation, nullptr);
}

// A unit, building, town object or carried marker that goes takes every
// land unit's plain links to it along: the pool may hand its record to a
// new entity, which no unit must reach as the old one.
TEST_F(ReleaseCleanup, ReleasesClearEveryUnitsLinksToTheEntity) {
  for (uint32_t entityClass : {4u, 6u, 7u, 16u}) {
    OriginalUnit* unit = Unit(13);
    OriginalEntity* gone = Make(entityClass);
    OriginalEntity* other = Make(6);
    uint32_t link = EntityLink(gone);
    unit->targetEntity = unit->combatTarget = unit->idleAnchor = unit->targetBuilding = gone;
    unit->dispatchSlots[2] = gone;
    unit->nearbyUnits[0] = gone;
    unit->nearbyUnits[1] = other;
    unit->nearbyUnitCount = 2;
    unit->nearbyBuildings[0] = other;
    unit->nearbyBuildings[1] = gone;
    unit->nearbyBuildingCount = 2;
    unit->projectile = unit->errandObject = unit->passBuilding = link;
    ReleaseOriginalEntity(gone);
    EXPECT_EQ(unit->targetEntity, nullptr) << entityClass;
    EXPECT_EQ(unit->combatTarget, nullptr) << entityClass;
    EXPECT_EQ(unit->idleAnchor, nullptr) << entityClass;
    EXPECT_EQ(unit->targetBuilding, nullptr) << entityClass;
    EXPECT_EQ(unit->dispatchSlots[2], nullptr) << entityClass;
    EXPECT_EQ(unit->nearbyUnitCount, 1) << entityClass;
    EXPECT_EQ(unit->nearbyUnits[0], other) << entityClass;
    EXPECT_EQ(unit->nearbyUnits[1], nullptr) << entityClass;
    EXPECT_EQ(unit->nearbyBuildingCount, 1) << entityClass;
    EXPECT_EQ(unit->nearbyBuildings[0], other) << entityClass;
    EXPECT_EQ(unit->projectile, 0u) << entityClass;
    EXPECT_EQ(unit->errandObject, 0u) << entityClass;
    EXPECT_EQ(unit->passBuilding, 0u) << entityClass;
    ReleaseOriginalEntity(other);
    ReleaseOriginalEntity(&unit->header);
  }
}
