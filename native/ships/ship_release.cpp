// The ship's part of an entity's release: its home town's counters, the
// tracked ship slots, its boats, its fleet, its panel and its attachments.
#include "ships/ship_release.h"

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/object_panels.h"
#include "gfx/attached_animation.h"
#include "runtime/arena.h"
#include "ships/ship.h"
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
    // 65,535 would end the town's arrivals. A lone leader's is taken by its
    // detach from the fleet below.
    bool lone = (ship->header.flags & kShipFleetLeader) != 0 && OriginalFleetMemberCount(ship) <= 1;
    if (!lone && town->arrivalShipsOut > 0) --town->arrivalShipsOut;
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

void ReleaseAttached(void* record) {
  ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(record));
}

void FreeAndClear(void*& block) {
  OriginalFree(block);
  block = nullptr;
}

}  // namespace

void CleanUpOriginalShip(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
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
