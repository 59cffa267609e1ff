// The firing points and arcs of the six side groups, and the target tests
// every shot makes: the arc and range, the target table's view, the
// candidates a ship may pick.
#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "ships/motion_tuning.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_firing.h"
#include "ships/ship_firing_steps.h"
#include "world/image_vars.h"

namespace {

constexpr int kSternPoint = 9, kSternPortCorner = 2, kSternStarboardCorner = 3;

// Whether a group may fire now: sound enough, loaded and manned.
uint32_t MannedCannons(const OriginalShipSideGroup& group) {
  if (group.condition <= og_alias_g_minShipSideCondition || group.reloadTimer != 0 || group.gunnersPerCannon == 0)
    return 0;
  return group.cannons < group.gunners ? group.cannons : group.gunners;
}

}  // namespace

void BuildOriginalBroadsidePoints(const OriginalShip* ship, BroadsideFiringPoint points[6]) {
  const OriginalFootprintPoint* g = ship->motionGeometry;
  int32_t px = ShipX(ship), py = ShipY(ship);
  // B, the starboard half-beam, and L, half the way to the stern point.
  int32_t bx = (g[kSternStarboardCorner].x - g[kSternPortCorner].x) / 2;
  int32_t by = (g[kSternStarboardCorner].y - g[kSternPortCorner].y) / 2;
  int32_t lx = (g[kSternPoint].x - px) / 2, ly = (g[kSternPoint].y - py) / 2;
  uint8_t a = og_alias_g_shipBroadsideArcOffset, w = og_alias_g_shipBroadsideArcWidth;
  for (uint32_t i = 0; i < 6; ++i) {
    points[i] = BroadsideFiringPoint{};
    auto* group = const_cast<OriginalShipSideGroup*>(&ship->sideGroups[i]);
    uint32_t manned = MannedCannons(*group);
    if (manned == 0) continue;
    int32_t along = i < 2 ? 1 : i < 4 ? 0 : -1;  // aft, middle, fore
    int32_t side = i % 2 == 0 ? 1 : -1;             // starboard, port
    BroadsideFiringPoint& p = points[i];
    p.x = px + along * lx + side * bx;
    p.y = py + along * ly + side * by;
    p.height = OriginalTuningByte(og_alias_g_shipBroadsideEffectByClass, ship->shipType);
    p.group = group;
    p.manned = manned;
    uint8_t heading = ship->header.heading;
    p.low = static_cast<uint8_t>(side > 0 ? heading + a : heading - a - w);
    p.high = static_cast<uint8_t>(p.low + w);
  }
}

uint32_t OriginalArcDistance(int32_t x, int32_t y, uint8_t low, uint8_t width, uint32_t range, int32_t px,
                             int32_t py, uint8_t* bearing) {
  auto d = static_cast<uint32_t>(CalculateOriginalPointDistance(x, y, px, py));
  uint8_t b = CalculateOriginalByteHeading(px, py, x, y);
  if (bearing != nullptr) *bearing = b;
  if (d >= range || static_cast<uint8_t>(b - low) >= width) return kNoDistance;
  return d;
}

bool OriginalTargetTableNames(const OriginalShip* ship, uint8_t bearing, const OriginalShip* candidate) {
  const auto* table = static_cast<const OriginalTargetHeadingEntry*>(ship->targetTable);
  // The table is keyed by the heading from the other ship back to this one.
  uint8_t key = static_cast<uint8_t>(bearing + 128);
  return table != nullptr && table[key].ship == EntityLink(candidate);
}

bool OriginalFiringCandidate(const OriginalShip* ship, const OriginalShip* candidate) {
  if (candidate == nullptr || candidate == ship->panelPartner) return false;
  if (candidate->header.allegiance == ship->header.allegiance) return false;
  // A struck enemy is still a target for the player's ships only.
  return (candidate->header.flags & kShipStruck) == 0 || ship->header.allegiance == kAllegiancePlayer;
}

uint32_t OriginalSideGroupReloadTime(uint32_t gunnersPerCannon, uint32_t cap) {
  uint32_t base = og_alias_g_reloadTimingBase, full = og_alias_g_gunnersPerCannon;
  uint32_t g = gunnersPerCannon;
  // Kept: shift counts are taken mod 32, as the game's shifts are.
  if (g < full) return base << ((full - g) & 31);
  if (g == full) return base;
  uint32_t counted = g < cap ? g : cap;
  return counted <= full ? base : base >> ((counted - full) & 31);
}
