// The battle's entry: every ship's battle state reset, then the ships that
// act moved off the land and clear of each other along an outward spiral.
#include "entity/point_distance.h"
#include "entity/world_geometry.h"
#include "runtime/image_vars.h"
#include "runtime/log.h"
#include "screens/battle/battle_view.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_battle_setup.h"
#include "ships/ship_motion.h"
#include "ships/ship_panels.h"
#include "ships/ship_update.h"
#include "ships/ship_visual.h"
#include "terrain/terrain_source.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kShipLandingPanelTemplate = 10;
constexpr uint8_t kBattleOrderAtEntry = 37;
constexpr uint8_t kOfferNone = 255;
constexpr uint8_t kFirstPendingOffer = 8, kLastPendingOffer = 11;
constexpr int32_t kFirstDistance = 1024, kDistanceStep = 256;
constexpr uint8_t kHeadingStep = 16;

void ResetPlayerShip(OriginalShip* ship) {
  ship->speedCap = INT32_MAX;
  ship->header.flags &= ~kShipBattleEntryCleared;
  if ((ship->header.flags & kShipAtLandingPlace) != 0 && ship->objectUi == nullptr)
    RestoreOriginalShipObjectUi(ship, kShipLandingPanelTemplate, 0);
  ship->header.flags = (ship->header.flags & ~kEntityDormant) | kEntityFullRate;
}

void ResetOtherShip(OriginalShip* ship, const OriginalShip* flagship) {
  if (flagship != nullptr)
    ship->playerDistance = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(flagship), ShipY(flagship));
  UpdateOriginalEntityActionCountFlags(ship);
}

void NumberBoats(OriginalShip* ship) {
  auto* boat = static_cast<OriginalShipLinkedRecord*>(ship->boatChain);
  for (uint32_t n = 0; boat != nullptr && n < ship->boatCount; ++n, boat = boat->next)
    boat->number = static_cast<uint8_t>(n);
}

void ClearBattleCounters(OriginalShip* ship) {
  for (OriginalShipSideGroup& g : ship->sideGroups) g.reloadTimer = g.effectTimer = 0;
  for (OriginalShipMarkerGroup& g : ship->mastGroups) g.effectTimer = 0;
  ship->statusMode = kBattleOrderAtEntry;
  ship->nextBoatNumber = ship->boatCount;
  ship->lootGold = 0;
  ship->lootJewels = 0.0f;
  ship->partnerCooldown = 0;
}

int32_t HullRadius(const OriginalShip* ship) {
  if (ship->shipType < kShipTypeRowingBoat) return og_alias_g_shipClassHullRadii[ship->shipType];
  return og_alias_g_shipClassEngageRanges[0];
}

bool Crowded(const OriginalShip* ship) {
  bool crowded = false;
  int32_t radius = HullRadius(ship);
  ForEachOriginalBattleShip([&](OriginalShip* other) {
    if (crowded || other == ship) return;
    uint32_t distance = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(other), ShipY(other));
    crowded = distance < static_cast<uint32_t>(2 * (HullRadius(other) + radius));
  });
  return crowded;
}

bool FreeWater(const OriginalShip* ship) {
  return ReadOriginalTerrainClassAtWorld(ShipX(ship), ShipY(ship), 0) >= kFirstWaterClass && !Crowded(ship);
}

// The note of a search that found no water leads the line: the line's end
// may be cut at the log's line limit.
void LogEntry(OriginalShip* ship, int32_t x0, int32_t y0, bool placed) {
  if (ship->header.allegiance != kAllegiancePlayer) return;
  bool leads = (ship->header.flags & kShipFleetLeader) != 0;
  ReferenceLog(
      "battle-entry: %splayer ship=%p primary=%u class=%u flags=%08x leader=%u fleetCount=%u fleetOwner=%p "
      "rowboatSource=%p indicator=%u requested=(%d,%d) placed=(%d,%d)",
      placed ? "" : "no free water; ", static_cast<void*>(ship), ship == OriginalPrimaryShip() ? 1u : 0u, ship->shipType, ship->header.flags,
      leads ? 1u : 0u, leads ? OriginalFleetMemberCount(ship) : 0u,
      leads ? nullptr : static_cast<void*>(ship->fleetLeader),
      ship->shipType == kShipTypeRowingBoat ? static_cast<void*>(ship->boatChain) : nullptr,
      static_cast<uint32_t>(ship->battleSlot), x0, y0, ShipX(ship), ShipY(ship));
}

}  // namespace

void ResetOriginalBattleShips() {
  PrepareOriginalShipsForBattle();
  OriginalShip* flagship = OriginalPrimaryShip();
  ForEachOriginalBattleShip([&](OriginalShip* ship) {
    if (ship->encounterOffer >= kFirstPendingOffer && ship->encounterOffer <= kLastPendingOffer)
      ship->encounterOffer = kOfferNone;
    SelectOriginalShipVisualState(ship);
    if (ship->header.allegiance == kAllegiancePlayer)
      ResetPlayerShip(ship);
    else
      ResetOtherShip(ship, flagship);
    NumberBoats(ship);
    ClearBattleCounters(ship);
  });
}

void PlaceOriginalBattleShip(OriginalShip* ship) {
  int32_t x0 = ShipX(ship), y0 = ShipY(ship);
  RefreshOriginalShipMotionGeometry(ship);
  int32_t distance = kFirstDistance;
  uint8_t heading = 0;
  bool placed = false;
  // Mended: the spiral is bounded; a ship with no free water within reach
  // stays where it was asked instead of searching for ever.
  for (uint32_t tries = 0; tries < kBattlePlacementTries && !(placed = FreeWater(ship)); ++tries) {
    int32_t x = 0, y = 0;
    OffsetOriginalPositionByHeading(x0, y0, heading, distance, &x, &y);
    ship->header.x = static_cast<uint32_t>(x);
    ship->header.y = static_cast<uint32_t>(y);
    distance += kDistanceStep;
    heading = static_cast<uint8_t>(heading + kHeadingStep);
  }
  if (!placed) {
    ship->header.x = static_cast<uint32_t>(x0);
    ship->header.y = static_cast<uint32_t>(y0);
  }
  LogEntry(ship, x0, y0, placed);
}
