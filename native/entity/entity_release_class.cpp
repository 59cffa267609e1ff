#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/attached_animation.h"
#include "runtime/arena.h"
#include "ships/ship.h"
#include "town/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kTownCount = 85;
constexpr uint8_t kRoleTrader = 0;
constexpr uint8_t kRoleArriving = 4;
constexpr uint8_t kUnitTypeTownSideEnd = 13;
constexpr int32_t kNoFriendDistance = 0x7fffffff;

// Mended: a home-town byte of 85 or more (saved or snapshot data) would
// change counters outside the town records: such a ship changes none.
OriginalTownRecord* HomeTown(const OriginalShip* ship) {
  return ship->homeTown < kTownCount ? &g_townRecords[ship->homeTown] : nullptr;
}

// A role-4 (arriving) ship's release lowers its town's ships out; a lone
// role-0 leader's raises the town's pending guard fleets.
void CountShipInHomeTown(OriginalShip* ship) {
  OriginalTownRecord* town = HomeTown(ship);
  if (town == nullptr) return;
  if (ship->fleetRole == kRoleArriving) {
    // Mended: one decrement per ship, never below 0; a counter wrapped to
    // 65,535 would end the town's arrivals.
    if (town->arrivalShipsOut > 0) --town->arrivalShipsOut;
  } else if (ship->fleetRole == kRoleTrader && (ship->header.flags & kShipFleetLeader) != 0 &&
             (ship->header.flags & kEntityInactive) == 0 && (OriginalFleetMemberCount(ship) & 0xff) == 1) {
    ++town->pendingGuardFleets;
  }
}

void MarkTrackedShipStale(OriginalShip* ship) {
  struct Tracked {
    uint32_t& link;
    uint8_t& stale;
  } tracked[] = {{og_alias_g_trackedShipSlotA, og_alias_g_trackedShipSlotAStale},
                 {og_alias_g_trackedShipSlotB, og_alias_g_trackedShipSlotBStale},
                 {og_alias_g_trackedShipSlotC, og_alias_g_trackedShipSlotCStale}};
  for (Tracked& t : tracked)
    if (t.link == EntityLink(ship)) {
      t.stale |= g_staleFlagMask;
      return;
    }
}

void ReleaseAttached(void* record) { ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(record)); }

void FreeAndClear(void*& block) {
  OriginalFree(block);
  block = nullptr;
}

void CleanUpShip(OriginalShip* ship) {
  CountShipInHomeTown(ship);
  MarkTrackedShipStale(ship);
  if (ship->shipType < kShipTypeRowingBoat)
    while (ship->boatChain != nullptr) ReleaseOriginalAllocation(UnlinkOriginalShipRecord(ship, 0));
  DetachOriginalShipFromFleet(ship);
  ship->header.allegiance = kAllegianceReleased;
  PromoteOriginalShipFleetLeader(ship);
  FreeAndClear(ship->targetTable);
  ReleaseOriginalObjectUi(&ship->objectUi);
  for (OriginalShipSideGroup& side : ship->sideGroups)
    for (void* slot : side.attachments) ReleaseAttached(slot);
  for (OriginalShipMarkerGroup& mast : ship->mastGroups)
    for (void* slot : mast.attachments) ReleaseAttached(slot);
}

void CleanUpUnit(OriginalUnit* unit) {
  ClearRetiringUnitLinks(unit);
  DetachOriginalUnitFromShipRoster(unit);
  ReleaseAttached(unit->fuseAnimation);
  ReleaseAttached(unit->smokeAnimation);
  OriginalFree(EntityFromLink<void>(unit->pathBuffer));
  unit->pathBuffer = 0;
}

void CleanUpBuilding(OriginalBuilding* building) {
  FreeAndClear(building->spotPoints);
  FreeAndClear(building->spotStates);
  FreeAndClear(building->blockPoints);
  FreeAndClear(building->blockStates);
  for (void* slot : building->celAnimations) ReleaseAttached(slot);
  FreeAndClear(building->markers);
}

// Clears the links of one other unit to the retiring one.
void ClearLinksTo(OriginalUnit* other, uint32_t retiring) {
  if (other->leader == retiring) {
    uint8_t mode = other->following;
    other->leader = 0;
    other->following = 0;
    if (mode == 1 && other->unitType < kUnitTypeTownSideEnd) {
      other->strength = other->strengthCurrent = g_unitTypeDefaults[other->unitType];
    }
  }
  if (other->nearestFriend == retiring) {
    other->nearestFriend = 0;
    other->nearestFriendDistance = static_cast<uint32_t>(kNoFriendDistance);
  }
}

}  // namespace

void RunOriginalEntityClassCleanup(OriginalEntity* entity) {
  switch (entity->entityClass) {
    case 1: CleanUpShip(reinterpret_cast<OriginalShip*>(entity)); break;
    case 4: CleanUpUnit(reinterpret_cast<OriginalUnit*>(entity)); break;
    case 6: CleanUpBuilding(reinterpret_cast<OriginalBuilding*>(entity)); break;
    case 16: DetachOriginalClass16Entity(entity); break;
    default: break;
  }
}

// The partner is the unit the retiring one escorts; it stays marked as
// escorted only while some other unit still escorts it.
void ClearRetiringUnitLinks(OriginalUnit* unit) {
  uint32_t self = EntityLink(unit);
  uint32_t partner = unit->following == 1 ? unit->leader : 0;
  bool partnerFound = false;
  bool partnerEscorted = false;
  OriginalEntityClassSlot& units = g_entityClassSlots[4];
  auto* other = static_cast<OriginalUnit*>(units.head);
  for (uint32_t i = 0; other != nullptr && i < units.count; ++i, other = static_cast<OriginalUnit*>(other->header.classNext)) {
    if (other == unit) continue;
    if (partner != 0 && EntityLink(other) == partner) partnerFound = true;
    ClearLinksTo(other, self);
    if (partner != 0 && other->leader == partner && other->following == 1) partnerEscorted = true;
  }
  if (partnerFound && !partnerEscorted) EntityFromLink<OriginalUnit>(partner)->leadsPrisoner = 0;
}

OriginalEntity* DetachOriginalClass16Entity(OriginalEntity* entity) {
  auto* marker = reinterpret_cast<OriginalClass16Entity*>(entity);
  auto* carrier = EntityFromLink(marker->carrier);
  if (carrier == nullptr) return nullptr;
  uint32_t* link = &EntityExtension(carrier)->attachedChainHead;
  while (*link != 0 && *link != EntityLink(marker)) link = &EntityFromLink<OriginalClass16Entity>(*link)->chainNext;
  if (*link != 0) {
    *link = marker->chainNext;
    marker->chainNext = 0;
    marker->carrier = 0;
  }
  RestoreOriginalEntityToActiveList(entity);
  --carrier->attachedCount;
  return carrier;
}
