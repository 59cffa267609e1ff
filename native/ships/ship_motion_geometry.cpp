// The hull outline and motion points in motionGeometry.
#include <initializer_list>

#include "entity/entity.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_motion.h"
#include "world/image_vars.h"

namespace {

struct Offset {
  int32_t x, y;
};

// In 64 bits: a tuning radius times a sine may not fit in 32.
Offset Along(uint8_t heading, int32_t distance) {
  int64_t x = int64_t{OriginalSine(heading)} * distance, y = int64_t{OriginalCosine(heading)} * distance;
  return {static_cast<int32_t>(x >> 15), static_cast<int32_t>(-(y >> 15))};
}

void Put(OriginalFootprintPoint* point, int32_t x, int32_t y) {
  point->x = x;
  point->y = y;
}

// The hull radius and half-beam of a type; the rowing boat has its own.
int32_t HullRadius(uint8_t type) {
  if (type == kShipTypeRowingBoat) {
    const uint8_t* r = og_alias_g_shipFallbackContactRadius;
    return r[0] | (r[1] << 8) | (r[2] << 16);
  }
  return OriginalTuningWord(og_alias_g_shipClassHullRadii, type);
}

int32_t HalfBeam(uint8_t type) {
  if (type == kShipTypeRowingBoat) return og_alias_g_shipClassEngageDefault;
  return OriginalTuningWord(og_alias_g_shipClassEngageRanges, type);
}

// The look-ahead reach: 32 steps of speed beyond the hull.
int32_t LookAheadBase(uint8_t type) {
  return type == kShipTypeRowingBoat ? og_alias_g_shipClassEngageRanges[0] : HullRadius(type);
}

}  // namespace

void BuildOriginalShipMotionPoints(OriginalFootprintPoint* points, int32_t x, int32_t y, uint8_t type,
                                   uint8_t heading) {
  Offset h = Along(heading, HullRadius(type));
  Offset e = Along(heading, HalfBeam(type));
  Offset b = {e.y, -e.x};
  Put(&points[0], x + h.x, y + h.y);
  Put(&points[1], x + b.x, y + b.y);
  Put(&points[2], x + b.x - h.x, y + b.y - h.y);
  Put(&points[3], x - b.x - h.x, y - b.y - h.y);
  Put(&points[4], x - b.x, y - b.y);
}

void RefreshOriginalShipMotionGeometry(OriginalShip* ship) {
  OriginalFootprintPoint* g = ship->motionGeometry;
  int32_t x = EntityX(&ship->header), y = EntityY(&ship->header);
  if ((ship->header.flags & kEntityFullRate) == 0) {
    for (int i : {0, 1, 2, 3, 4, 9, 10, 11, 12}) Put(&g[i], x, y);
    return;
  }
  uint8_t heading = ship->header.heading;
  BuildOriginalShipMotionPoints(g, x, y, ship->shipType, heading);
  Put(&g[9], (g[2].x + g[3].x) / 2, (g[2].y + g[3].y) / 2);
  // Kept: the look-ahead products wrap on 32 bits before the shift.
  uint32_t reach = 32u * ship->header.speed + static_cast<uint32_t>(LookAheadBase(ship->shipType));
  auto dx = static_cast<int32_t>(static_cast<uint32_t>(OriginalSine(heading)) * reach * 2u) >> 15;
  auto dy = static_cast<int32_t>(static_cast<uint32_t>(OriginalCosine(heading)) * reach * 2u) >> 15;
  Put(&g[10], x + dx, y - dy);
  Put(&g[11], x + (g[2].x - g[3].x), y + (g[2].y - g[3].y));
  Put(&g[12], x + (g[3].x - g[2].x), y + (g[3].y - g[2].y));
}
