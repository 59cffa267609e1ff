#include "ships/fleet.h"
#include "ships/ship_fleet_marks.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kSailOverrideFlag = 0x100;
constexpr uint32_t kRatedTypes = 6;

// Mended: a rowing boat has no entry in the per-type table; it sails at
// full setting and does not set the fleet's pace.
bool Rated(const OriginalShip* ship) { return ship->shipType < kRatedTypes; }

uint32_t Rating(const OriginalShip* ship) {
  auto coefficient = static_cast<uint32_t>(og_alias_g_shipClassSpeedCoefficients[ship->shipType]);
  return (coefficient * ship->mastCondition) >> 8;
}

}  // namespace

void RecalculateOriginalFleetVisualCoefficients(OriginalShip* ship) {
  if (ship == nullptr) return;
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  uint32_t count = OriginalFleetSizeOf(ship);
  uint32_t slowest = UINT32_MAX;
  ForEachOriginalFleetShip(leader, count, [&](OriginalShip* s) {
    if (Rated(s) && Rating(s) < slowest) slowest = Rating(s);
  });
  ForEachOriginalFleetShip(leader, count, [&](OriginalShip* s) {
    uint32_t rating = Rated(s) ? Rating(s) : 0;
    uint64_t setting = rating == 0 ? 255 : uint64_t{slowest} * 256 / rating;
    s->sailOverride = static_cast<uint8_t>(setting > 255 ? 255 : setting);
    s->header.flags |= kSailOverrideFlag;
  });
}
