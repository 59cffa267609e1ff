// Terrain contact: which points of a ship meet land or shallows, and the
// two responses, a drift off the shore with hull damage by the bearing of
// the land, and damage in place.
#include <initializer_list>

#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/impact_carriers.h"
#include "ships/ship.h"
#include "ships/ship_contact.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_contact_hooks.h"
#include "ships/ship_motion.h"
#include "terrain/terrain_source.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kChanceClass = 6;
constexpr int32_t kSailingProbeDistance = 40960;
constexpr int32_t kBattleProbeDistance = 1024;
constexpr uint8_t kArcStep = 8;

bool IsChanceClass(uint8_t terrainClass) {
  return terrainClass == kChanceClass || (terrainClass >= kFirstWaterClass && terrainClass <= kLastWaterClass);
}

// The chance column of a class: 1 for class 6, 2 to 6 for classes 16 down
// to 12.
uint8_t ContactChance(uint8_t shipType, uint8_t terrainClass) {
  uint32_t column = terrainClass == kChanceClass ? 1u : 2u + (kLastWaterClass - terrainClass);
  return og_alias_g_shipTerrainContactChance[shipType * 7u + column];
}

bool IsPlayerShip(const OriginalShip* ship) { return ship->header.allegiance == kAllegiancePlayer; }

// The lowest type among the fleet's ships, the leader first.
uint8_t LowestFleetShipType(OriginalShip* leader) {
  uint8_t lowest = leader->shipType;
  OriginalShip* at = leader;
  uint32_t count = OriginalFleetSizeOf(leader);
  for (uint32_t i = 1; i < count; ++i) {
    at = static_cast<OriginalShip*>(at->fleetNext);
    if (at == nullptr || at == leader) break;
    if (at->shipType < lowest) lowest = at->shipType;
  }
  return lowest;
}

// Land decides at once; a chance class rolls for a sailing ship. 1 when a
// response ran, 0 when the next point is to be tested.
int RespondToClass(OriginalShip* ship, uint8_t terrainClass, uint8_t chanceType) {
  if (terrainClass == kTerrainOutsideClass) return 0;
  if (!IsChanceClass(terrainClass)) {
    RespondOriginalShipHardTerrainContact(ship);
    return 1;
  }
  if (chanceType >= kShipTypeRowingBoat) return 0;
  if (!OriginalRandomThreshold(ContactChance(chanceType, terrainClass))) return 0;
  RespondOriginalShipThresholdTerrainContact(ship);
  return 1;
}

int CheckBattleShip(OriginalShip* ship, int bowOnly) {
  static constexpr int kPoints[] = {0, 2, 3};
  int tested = bowOnly ? 1 : 3;
  for (int i = 0; i < tested; ++i) {
    const OriginalFootprintPoint& p = ship->motionGeometry[kPoints[i]];
    if (RespondToClass(ship, ReadOriginalTerrainClassAtWorld(p.x, p.y, 0), ship->shipType)) return 1;
  }
  return 0;
}

int CheckSailingLeader(OriginalShip* ship) {
  if ((ship->header.flags & kShipFleetLeader) == 0) return 0;
  uint8_t terrainClass = ReadOriginalTerrainClassAtWorld(EntityX(&ship->header), EntityY(&ship->header), 0);
  return RespondToClass(ship, terrainClass, LowestFleetShipType(ship));
}

bool ProbeIsWater(OriginalShip* ship, int32_t distance, uint8_t heading) {
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(EntityX(&ship->header), EntityY(&ship->header), heading, distance, &x, &y);
  return ReadOriginalTerrainClassAtWorld(x, y, 0) >= kFirstWaterClass;
}

// Scans from start by step while the probe answers `whileWater`; stops at
// 0. The heading where the scan stopped.
uint8_t Scan(OriginalShip* ship, int32_t distance, uint8_t start, int step, bool whileWater) {
  auto heading = start;
  while (heading != 0 && ProbeIsWater(ship, distance, heading) == whileWater)
    heading = static_cast<uint8_t>(heading + step);
  return heading;
}

// The two ends a (counter-clockwise) and b (clockwise) of the land arc
// around the ship, in steps of 8. A scan that runs round to heading 0 ends
// there and is not stepped back, so land all round gives a = b = 0.
void FindLandArc(OriginalShip* ship, int32_t distance, uint8_t* a, uint8_t* b) {
  if (!ProbeIsWater(ship, distance, 0)) {
    *a = Scan(ship, distance, 256 - kArcStep, -kArcStep, false);
    if (*a != 0) *a = static_cast<uint8_t>(*a + kArcStep);
    *b = Scan(ship, distance, kArcStep, kArcStep, false);
    if (*b != 0 && *a != kArcStep) *b = static_cast<uint8_t>(*b - kArcStep);
  } else {
    *b = Scan(ship, distance, 256 - kArcStep, -kArcStep, true);
    if (*b != 0) *b = static_cast<uint8_t>(*b + kArcStep);
    *a = Scan(ship, distance, kArcStep, kArcStep, true);
    if (*a != 0 && *b != kArcStep) *a = static_cast<uint8_t>(*a - kArcStep);
  }
}

// The hull damage of a grounding: the side facing the land takes the
// impact, its neighbour half of it.
void DamageFacingSides(OriginalShip* ship, uint8_t landMiddle) {
  uint32_t impact = (static_cast<uint32_t>(ship->loadTotal) * static_cast<uint32_t>(ship->header.speed)) >> 16;
  auto bearing = static_cast<uint8_t>(ship->header.heading - landMiddle);
  ApplyOriginalShipBearingDamage(ship, bearing, impact, impact / 2, true);
}

}  // namespace

int32_t OriginalShipContactRadius(const OriginalShip* ship) {
  if (ship->shipType < kShipTypeRowingBoat) return og_alias_g_shipClassHullRadii[ship->shipType];
  const uint8_t* fallback = og_alias_g_shipFallbackContactRadius;
  return fallback[0] | fallback[1] << 8 | fallback[2] << 16;
}

int CheckOriginalShipTerrainContact(OriginalShip* ship, int bowOnly) {
  if (ship == nullptr) return 0;
  if (g_activeViewId == kViewBattle) return CheckBattleShip(ship, bowOnly);
  if (g_activeViewId == kViewSailing) return CheckSailingLeader(ship);
  return 0;
}

void RespondOriginalShipHardTerrainContact(OriginalShip* ship) {
  bool battle = g_activeViewId == kViewBattle;
  if (battle && IsPlayerShip(ship) && (ship->header.flags & kShipNoCollisionSound) == 0)
    ShipHooks().requestEntitySound(g_soundTable, kShipCollisionSound, &ship->header, 0, 255, 0);
  uint8_t a = 0, b = 0;
  FindLandArc(ship, battle ? kBattleProbeDistance : kSailingProbeDistance, &a, &b);
  auto middle = static_cast<uint8_t>(a + static_cast<uint8_t>(b - a) / 2);
  DamageFacingSides(ship, middle);
  ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipDeceleratingMotion);
  OriginalShipDriftHeading(ship) = static_cast<uint8_t>(middle + 128);
  ship->header.speed = battle ? 64 : 32;
  if (battle && IsPlayerShip(ship)) {
    ship->sailOverride = 0;
    ship->header.flags |= kShipSailOverride;
  }
}

void RespondOriginalShipThresholdTerrainContact(OriginalShip* ship) {
  if (FindOriginalShipFlag1Unit(&ship->header) == nullptr) return;
  if (g_activeViewId == kViewBattle)
    ShipHooks().requestEntitySound(g_soundTable, kShipCollisionSound, &ship->header, 0, 255, 0);
  uint32_t damage = (static_cast<uint32_t>(ship->header.speed) * static_cast<uint32_t>(ship->loadTotal)) >> 10;
  if (ship->shipType <= 4) {
    ShipHooks().applySideImpact(ship, 2, 0, damage, false);
    ShipHooks().applySideImpact(ship, 3, 0, damage, false);
  }
  if (ship->shipType <= 5)
    for (uint32_t group : {0u, 1u, 4u, 5u}) ShipHooks().applySideImpact(ship, group, 0, damage, false);
}

void ApplyOriginalShipBearingDamage(OriginalShip* ship, uint8_t bearing, uint32_t full, uint32_t half, bool markHit) {
  struct Hit {
    uint32_t group;
    bool full;
  };
  // By quarter of the bearing, the two sides hit, in the order they take it.
  static constexpr Hit kHits[4][2] = {
      {{4, true}, {2, false}}, {{2, false}, {0, true}}, {{3, false}, {1, true}}, {{5, true}, {3, false}}};
  for (const Hit& hit : kHits[bearing / 64])
    ShipHooks().applySideImpact(ship, hit.group, 0, hit.full ? full : half, markHit);
}
