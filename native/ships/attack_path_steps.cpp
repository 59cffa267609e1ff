// Choosing an attack path and sailing it: the dominance choice over the
// four keys, the first waypoint, and the waypoint codes that set the sails
// or the time the path is kept.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "extras/gameplay_qol.h"
#include "ships/attack_paths.h"
#include "ships/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kSailingShipTypes = 6;
constexpr uint32_t kBuiltInPathPeriod = 255;

struct KeyDiffs {
  uint8_t wind, bearing, order, cannons;
};

KeyDiffs Diffs(const OriginalShipAttackPathKeys& ship, const uint8_t* record) {
  OriginalShipAttackPathKeys keys = OriginalShipAttackPathRecordKeys(record);
  return {AbsByteDiff(ship.wind, keys.wind), AbsByteDiff(ship.bearing, keys.bearing),
          AbsByteDiff(ship.order, keys.order), AbsByteDiff(ship.cannons, keys.cannons)};
}

// Kept: a dominance test, not a sum: a record must be no farther on every
// key and strictly nearer in cannons. With the extensions on, a later record
// no farther on any key wins, equal cannons included.
bool Dominates(const KeyDiffs& d, const KeyDiffs& best, bool laterWinsTies) {
  bool cannons = laterWinsTies ? d.cannons <= best.cannons : d.cannons < best.cannons;
  return d.wind <= best.wind && d.bearing <= best.bearing && d.order <= best.order && cannons;
}

OriginalShipAttackPathKeys ShipKeys(const OriginalShip* ship, const OriginalShip* target) {
  uint8_t seen = CalculateOriginalByteHeading(EntityX(&ship->header) >> 4, EntityY(&ship->header) >> 4,
                                              EntityX(&target->header) >> 4, EntityY(&target->header) >> 4);
  auto bearing = static_cast<uint8_t>(seen - target->header.heading + 128);
  return {ship->windDirection, bearing, static_cast<uint8_t>(ship->attackOrder),
          static_cast<uint8_t>(ship->cannonCount)};
}

// Mended: a record without waypoints is never chosen; null when every
// record is empty.
const uint8_t* BestRecord(const OriginalShipAttackPathKeys& keys) {
  const uint8_t* best = nullptr;
  KeyDiffs bestDiffs{};
  bool laterWinsTies = GameplayQol() != 0;
  for (uint32_t i = 0; i < OriginalShipAttackPathCount(); ++i) {
    const uint8_t* record = OriginalShipAttackPathRecord(i);
    if (OriginalShipAttackPathWaypointCount(record) == 0) continue;
    KeyDiffs d = Diffs(keys, record);
    if (best == nullptr || Dominates(d, bestDiffs, laterWinsTies)) best = record, bestDiffs = d;
  }
  return best;
}

uint32_t FirstWaypointNotNearer(const uint8_t* record, uint32_t distance) {
  uint32_t count = OriginalShipAttackPathWaypointCount(record);
  for (uint32_t i = 0; i < count; ++i)
    if (OriginalShipAttackPathRecordWaypoint(record, i).distance >= distance) return i;
  return count;
}

// Products on 32 bits, as the game takes them.
void WaypointPoint(const OriginalShip* target, const OriginalShipAttackWaypoint& w, int32_t* x, int32_t* y) {
  auto a = static_cast<uint8_t>(target->header.heading + w.angle);
  *x = EntityX(&target->header) + (static_cast<int32_t>(static_cast<uint32_t>(OriginalSine(a)) * w.distance) >> 15);
  *y = EntityY(&target->header) - (static_cast<int32_t>(static_cast<uint32_t>(OriginalCosine(a)) * w.distance) >> 15);
}

// Code 1: the attacker's sails set to match the target's speed. A rowing
// boat has no row in the per-type tables, so it matches nothing.
void MatchTargetSpeed(OriginalShip* ship, const OriginalShip* target) {
  if (ship->shipType >= kSailingShipTypes || target->shipType >= kSailingShipTypes) return;
  auto divisor = static_cast<uint32_t>(og_alias_g_shipClassSpeedCoefficients[ship->shipType]);
  // Mended: the coefficient comes from the tuning file and may be 0; the
  // override then stays as it was.
  if (divisor == 0) return;
  auto product = static_cast<uint32_t>(og_alias_g_shipClassSpeedCoefficients[target->shipType]) * target->sailCurrent;
  // Kept: no clamp at 255, only the low byte is kept.
  ship->sailOverride = static_cast<uint8_t>(product / divisor);
  ship->header.flags |= kShipSailOverride;
}

void ApplyWaypointCode(OriginalShip* ship, const OriginalShip* target, uint32_t code) {
  // sail override of codes 2 to 5, period of codes 6 to 12
  static constexpr uint8_t kSails[] = {128, 255, 64, 192};
  static constexpr uint32_t kPeriods[] = {150, 750, 1500, 375, 75, 1125, 225};
  if (code == 1) {
    MatchTargetSpeed(ship, target);
  } else if (code >= 2 && code <= 5) {
    ship->sailOverride = kSails[code - 2];
    ship->header.flags |= kShipSailOverride;
  } else if (code >= 6 && code <= 12) {
    ship->attackPathWords[2] = kPeriods[code - 6];
  }
}

// A rowing boat, with no row in the table, keeps the built-in period.
uint32_t DefaultPeriod(const OriginalShip* ship) {
  if (ship->shipType >= kSailingShipTypes) return kBuiltInPathPeriod;
  return static_cast<uint32_t>(og_alias_g_shipPathTierTimerDefault[ship->shipType]);
}

}  // namespace

uint8_t AbsByteDiff(uint8_t a, uint8_t b) {
  auto d = static_cast<int8_t>(static_cast<uint8_t>(a - b));
  return static_cast<uint8_t>(d < 0 ? -d : d);
}

void ResolveOriginalShipAttackPathProfile(OriginalShip* ship) {
  OriginalShip* target = CurrentShipNodeTarget(ship);
  if (target == nullptr) return;
  const uint8_t* best = BestRecord(ShipKeys(ship, target));
  if (best == nullptr) return;
  auto distance = static_cast<uint32_t>(CalculateOriginalPointDistance(
      EntityX(&target->header), EntityY(&target->header), EntityX(&ship->header), EntityY(&ship->header)));
  ship->attackPathWord = EntityLink(best);
  ship->attackPathWords[0] = FirstWaypointNotNearer(best, distance);
  ship->attackPathWords[1] = ship->attackPathWords[2];
}

bool OriginalShipAttackPathWaypoint(const OriginalShip* ship, OriginalShipAttackWaypoint* waypoint) {
  if (ship->attackPathWord == 0 || g_shipAttackPathData == nullptr) return false;
  auto* record = EntityFromLink<const uint8_t>(ship->attackPathWord);
  uint32_t count = OriginalShipAttackPathWaypointCount(record);
  if (count == 0) return false;
  // Mended: a ship past the last waypoint heads for the last one.
  uint32_t index = ship->attackPathWords[0] < count ? ship->attackPathWords[0] : count - 1;
  *waypoint = OriginalShipAttackPathRecordWaypoint(record, index);
  return true;
}

void OriginalShipAttackSteeringPoint(const OriginalShip* ship, const OriginalShip* target, int32_t* x, int32_t* y) {
  OriginalShipAttackWaypoint w{};
  *x = EntityX(&target->header), *y = EntityY(&target->header);
  if (OriginalShipAttackPathWaypoint(ship, &w)) WaypointPoint(target, w, x, y);
}

void AdvanceOriginalShipPathWaypoint(OriginalShip* ship) {
  OriginalShip* target = CurrentShipNodeTarget(ship);
  if (CurrentShipNode(ship) == nullptr || target == nullptr) return;
  if (ship->attackPathWord == 0 || --ship->attackPathWords[1] == 0) {
    ship->header.flags &= ~kShipSailOverride;
    ship->attackPathWords[2] = DefaultPeriod(ship);
    ResolveOriginalShipAttackPathProfile(ship);
  }
  OriginalShipAttackWaypoint w{};
  if (!OriginalShipAttackPathWaypoint(ship, &w)) return;
  int32_t x = 0, y = 0;
  WaypointPoint(target, w, &x, &y);
  if (ApproximatePointDistance(EntityX(&ship->header), EntityY(&ship->header), x, y) >
      static_cast<uint32_t>(og_alias_g_shipTierArriveDistance))
    return;
  ApplyWaypointCode(ship, target, w.code);
  ship->attackPathWords[1] = ship->attackPathWords[2];
  auto* record = EntityFromLink<const uint8_t>(ship->attackPathWord);
  if (++ship->attackPathWords[0] >= OriginalShipAttackPathWaypointCount(record))
    ResolveOriginalShipAttackPathProfile(ship);
}
