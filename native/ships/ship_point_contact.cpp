// Ship against ship: the hull outline test, the search of the nearby ships
// whose outline a point enters, and the push and turn of a touching pair.
#include <cstdlib>

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_contact.h"
#include "ships/ship_motion.h"

namespace {

constexpr int32_t kOutlinePoints = 5;

// The game's 32-bit arithmetic: products and differences wrap.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

bool OppositeSigns(int32_t a, int32_t b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

bool EdgeCrossesRay(const OriginalFootprintPoint& from, const OriginalFootprintPoint& to, int32_t x, int32_t y) {
  int32_t dy0 = Wrap(int64_t{from.y} - y), dx0 = Wrap(int64_t{from.x} - x);
  int32_t dy1 = Wrap(int64_t{to.y} - y), dx1 = Wrap(int64_t{to.x} - x);
  if (!OppositeSigns(dy0, dy1)) return false;
  if (dx0 < 0 && dx1 < 0) return false;
  if (dx0 >= 0 && dx1 >= 0) return true;
  int32_t denominator = Wrap(int64_t{dy1} - dy0);
  if (denominator == 0) return true;
  int32_t numerator = Wrap(int64_t{dy1} * dx0 - int64_t{dx1} * dy0);
  if (denominator == -1) return Wrap(-int64_t{numerator}) > 0;  // INT_MIN / -1 wraps too
  return numerator / denominator > 0;
}

void MoveShip(OriginalShip* ship, uint8_t heading, int32_t distance) {
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(EntityX(&ship->header), EntityY(&ship->header), heading, distance, &x, &y);
  ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
}

void TurnShip(OriginalShip* ship, int32_t by) { ship->header.heading = static_cast<uint8_t>(ship->header.heading + by); }

uint8_t HeadingFromTo(const OriginalShip* from, const OriginalShip* to) {
  return CalculateOriginalByteHeading(EntityX(&to->header), EntityY(&to->header), EntityX(&from->header),
                                      EntityY(&from->header));
}

// A beam touch: the pair parts across the line between them, by the part of
// their joint speed that runs across each other's course.
void PushApart(OriginalShip* ship, OriginalShip* other, uint8_t rel, int32_t joint) {
  int32_t push = std::abs(Wrap(int64_t{g_sinCosineTable[rel]} * joint) >> 15);
  uint8_t away = HeadingFromTo(ship, other);
  MoveShip(other, away, push);
  MoveShip(ship, static_cast<uint8_t>(away + 128), push);
}

// A bow touch: the ship backs off, the other ship is shoved along the
// ship's course, and both turn away from each other.
void GlanceOff(OriginalShip* ship, OriginalShip* other, const OriginalFootprintPoint& bow, uint8_t rel,
               int32_t joint) {
  // The bearing of the bow and of the ship as the other ship sees them.
  uint8_t fromBow = CalculateOriginalByteHeading(bow.x, bow.y, EntityX(&other->header), EntityY(&other->header));
  uint8_t k = HeadingFromTo(other, ship);
  int32_t turn = ((joint >> 5) & 255) + 1;
  uint8_t course = ship->header.heading;
  bool abeam = fromBow >= 64 && fromBow < 192;
  MoveShip(other, course, abeam ? (joint >> 1) + 16 : joint >> 1);
  MoveShip(ship, static_cast<uint8_t>(course + 128), (joint >> 1) + 16);
  bool otherTurnsRight = (k < 128) == abeam;
  TurnShip(other, otherTurnsRight ? turn : -turn);
  bool shipTurnsRight = (k < 128 && rel > 192) || (k >= 128 && rel > 64);
  TurnShip(ship, shipTurnsRight ? turn : -turn);
  ship->header.speed = static_cast<uint32_t>(Wrap(int64_t{static_cast<int32_t>(ship->header.speed)} - 4 - (joint >> 4)));
}

}  // namespace

int TestOriginalStridedPointCrossings(const OriginalFootprintPoint* points, int32_t count, int32_t x, int32_t y) {
  if (points == nullptr || count <= 0) return 0;
  int crossings = 0;
  const OriginalFootprintPoint* previous = &points[count - 1];
  for (int32_t i = 0; i < count; ++i) {
    if (EdgeCrossesRay(*previous, points[i], x, y)) ++crossings;
    previous = &points[i];
  }
  return crossings & 1;
}

int FindOriginalNearbyShipPointContact(OriginalShip* ship, const OriginalFootprintPoint* points,
                                       OriginalShip** other, int32_t* pointIndex, uint32_t* distance,
                                       OriginalShip* excluded) {
  int32_t radius = OriginalShipContactRadius(ship);
  uint32_t count = ship->nearbyShipCount;
  for (uint32_t i = 0; i < count && i < 64; ++i) {
    auto* near = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (near == nullptr || near == excluded || (near->header.flags & kEntityReleased) != 0) continue;
    uint32_t apart = ApproximatePointDistance(EntityX(&ship->header), EntityY(&ship->header), EntityX(&near->header),
                                              EntityY(&near->header));
    if (static_cast<int64_t>(apart) >= int64_t{radius} + OriginalShipContactRadius(near)) continue;
    for (int32_t k = 0; k < kOutlinePoints; ++k) {
      if (!TestOriginalStridedPointCrossings(near->motionGeometry, kOutlinePoints, points[k].x, points[k].y)) continue;
      *other = near, *pointIndex = k, *distance = apart;
      return 1;
    }
  }
  return 0;
}

int ResolveOriginalShipPointContact(OriginalShip* ship, const OriginalWorldPoint* next, uint8_t heading) {
  OriginalFootprintPoint outline[kOutlinePoints] = {};
  BuildOriginalShipMotionPoints(outline, next->x, next->y, ship->shipType, heading);
  OriginalShip* other = nullptr;
  int32_t index = 0;
  uint32_t distance = 0;
  if (!FindOriginalNearbyShipPointContact(ship, outline, &other, &index, &distance, nullptr)) return 1;
  auto rel = static_cast<uint8_t>(ship->header.heading - other->header.heading);
  int32_t joint = Wrap(int64_t{static_cast<int32_t>(ship->header.speed)} + static_cast<int32_t>(other->header.speed));
  if (index == 1 || index == 4) PushApart(ship, other, rel, joint);
  if (index == 0) GlanceOff(ship, other, outline[0], rel, joint);
  HandleOriginalShipContact(ship, other);
  return 1;
}
