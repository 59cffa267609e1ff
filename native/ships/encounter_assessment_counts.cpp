// Readiness, the counts of threatening and struck ships near a fleet, the
// engage test and the fleet sums used after a sea battle.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kStruckOrReleased = kEntityReleased | kShipStruck;
constexpr uint32_t kThreatFlags = 0x4010046;
constexpr uint8_t kFirstFightState = 6, kLastFightState = 11;
constexpr uint32_t kNearbySlots = 64;
constexpr uint8_t kLastSailingType = 5;

uint32_t DistanceBetween(const OriginalShip* a, const OriginalShip* b) {
  return ApproximatePointDistance(ShipX(a), ShipY(a), ShipX(b), ShipY(b));
}

// Counts the ship's nearby ships of another nation within range that pass.
template <typename Pass>
uint32_t CountNearby(OriginalShip* ship, uint32_t range, Pass pass) {
  uint32_t count = 0;
  for (uint32_t i = 0; i < ship->nearbyShipCount && i < kNearbySlots; ++i) {
    auto* other = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (other == nullptr || other->header.allegiance == ship->header.allegiance || !pass(other)) continue;
    if (DistanceBetween(ship, other) < range) ++count;
  }
  return count;
}

bool Threatens(const OriginalShip* other) {
  if ((other->header.flags & kStruckOrReleased) != 0) return false;
  return (other->encounterFlags & kThreatFlags) != 0 ||
         (other->encounterState >= kFirstFightState && other->encounterState <= kLastFightState);
}

bool StruckAfloat(const OriginalShip* other) {
  return (other->header.flags & kShipStruck) != 0 &&
         other->header.updateCallback != reinterpret_cast<void*>(UpdateShipSinkingState);
}

// A value summed over the fleet of any of its ships; nothing for null.
template <typename Value>
auto SumOverFleet(OriginalShip* ship, Value value) {
  decltype(value(ship)) sum{};
  if (ship == nullptr) return sum;
  ForEachOriginalShipOfFleet(ship, [&](OriginalShip* member) { sum += value(member); });
  return sum;
}

int32_t EngageRange(const OriginalShip* ship) {
  return ship->shipType <= kLastSailingType ? og_alias_g_shipClassEngageRanges[ship->shipType]
                                            : og_alias_g_shipClassEngageDefault;
}

}  // namespace

bool QueryOriginalUnitField4dcThreshold(OriginalShip* ship) {
  uint64_t cannons = ship->cannonCount;
  if (cannons == 0 || ship->gunnerCount < cannons) return false;
  int64_t needed = static_cast<int64_t>(cannons) * og_alias_g_unitCapacityScalar * 4;
  return static_cast<int64_t>(ship->shotUnits) > needed;
}

uint32_t CountOriginalUnitListMatches(OriginalShip* ship) {
  return SumOverFleet(ship, [](OriginalShip* member) {
    return member->shipType <= kLastSailingType && QueryOriginalUnitField4dcThreshold(member) ? 1u : 0u;
  });
}

uint32_t CountOriginalNearbyHostileFleetShips(OriginalShip* ship, uint32_t range) {
  return ship != nullptr ? CountNearby(ship, range, Threatens) : 0;
}

uint32_t SumOriginalUnitGroupMetric(OriginalShip* ship, uint32_t range) {
  return SumOverFleet(ship, [&](OriginalShip* member) { return CountOriginalNearbyHostileFleetShips(member, range); });
}

uint32_t CountOriginalNearbyHostileShipsInRange(OriginalShip* ship, uint32_t range) {
  return ship != nullptr ? CountNearby(ship, range, StruckAfloat) : 0;
}

uint32_t TallyOriginalUnitGroupMetric(OriginalShip* ship, uint32_t range) {
  return SumOverFleet(ship, [&](OriginalShip* member) { return CountOriginalNearbyHostileShipsInRange(member, range); });
}

bool QueryOriginalUnitsWithinRange(OriginalShip* ship, OriginalShip* other) {
  int64_t d = CalculateOriginalPointDistance(ShipX(other), ShipY(other), ShipX(ship), ShipY(ship));
  return d <= static_cast<int64_t>(EngageRange(ship)) + EngageRange(other);
}

uint32_t SumOriginalUnitGroupIntValue(OriginalShip* ship) {
  return SumOverFleet(ship, [](OriginalShip* member) { return static_cast<uint32_t>(member->boatValue); });
}

double SumOriginalUnitGroupFloatValue(OriginalShip* ship) {
  return SumOverFleet(ship, [](OriginalShip* member) { return static_cast<double>(member->boatValueF); });
}
