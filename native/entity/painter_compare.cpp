// The pairwise rules of the painter's order and the sort before drawing.
#include "entity/painter_order.h"

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "gfx/line.h"
#include "runtime/qsort.h"

namespace {

constexpr uint32_t kCloseDistance = 5120;
constexpr uint32_t kWallKindFirst = 162, kWallKindLast = 177;

const OriginalShip* Ship(const OriginalEntity* e) { return reinterpret_cast<const OriginalShip*>(e); }
const OriginalBuilding* Building(const OriginalEntity* e) { return reinterpret_cast<const OriginalBuilding*>(e); }

int Sign(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int64_t Cross(int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ax * by - ay * bx; }

int ByY(const OriginalEntity* a, const OriginalEntity* b) { return EntityY(a) < EntityY(b) ? 1 : -1; }

// Smaller y first; at equal y, b first.
int PlainOrder(const OriginalEntity* a, const OriginalEntity* b) { return EntityY(a) < EntityY(b) ? -1 : 1; }

bool EffectOrUnit(uint32_t c) { return c == kEffectClass || c == kUnitClass; }

// 0 when the rule does not order the pair.
int BuildingPairOrder(const OriginalEntity* a, const OriginalEntity* b) {
  uint32_t ka = Building(a)->kind, kb = Building(b)->kind;
  if (ka == 20 && kb >= 80) return 1;
  if (kb == 20 && ka >= 80) return -1;
  if (EntityY(a) == EntityY(b) && ka == 48 && kb == 49) return -1;
  if (EntityY(a) == EntityY(b) && kb == 48 && ka == 49) return 1;
  return 0;
}

int CloseOrder(const OriginalEntity* a, const OriginalEntity* b) {
  uint32_t ca = a->entityClass, cb = b->entityClass;
  if (ca == kShipClass && cb == kShipClass) return -CompareFootprintSegments(a, b);
  if (ca == kUnitClass && cb == kShipClass) return ComparePointAgainstFootprint(a, b) == 1 ? -1 : 1;
  if (ca == kShipClass && cb == kUnitClass) return ComparePointAgainstFootprint(b, a) == 1 ? 1 : -1;
  if (EffectOrUnit(ca) && cb == kBuildingClass) return CompareTypeAgainstBoundary(a, b) == 1 ? -1 : 1;
  if (ca == kBuildingClass && EffectOrUnit(cb)) return CompareTypeAgainstBoundary(b, a) == 1 ? 1 : -1;
  if (ca == kBuildingClass && cb == kBuildingClass) return BuildingPairOrder(a, b);
  return 0;
}

}  // namespace

FootprintKeel KeelOfShip(const OriginalEntity* ship) {
  const OriginalFootprintPoint* f = Ship(ship)->motionGeometry;
  OriginalPoint bow = {f[0].x, f[0].y};
  OriginalPoint stern = {static_cast<int32_t>(static_cast<uint32_t>(f[2].x) + static_cast<uint32_t>(f[3].x)) >> 1,
                         static_cast<int32_t>(static_cast<uint32_t>(f[2].y) + static_cast<uint32_t>(f[3].y)) >> 1};
  return bow.x <= stern.x ? FootprintKeel{bow, stern} : FootprintKeel{stern, bow};
}

bool IsExemptAgainstBuilding(const OriginalEntity* entity, const OriginalEntity* building) {
  if (entity->entityClass != kUnitClass) return false;
  uint32_t kind = Building(building)->kind;
  return reinterpret_cast<const OriginalUnit*>(entity)->onRaisedGround != 0 && kind >= kWallKindFirst &&
         kind <= kWallKindLast;
}

int32_t BuildingLineYAt(const OriginalEntity* building, int32_t x) {
  const OriginalBuilding* b = Building(building);
  return b->extentLeftY + OriginalMulDiv(b->extentRightY - b->extentLeftY, x - b->extentLeftX,
                                         b->extentRightX - b->extentLeftX);
}

int SegmentsIntersect(OriginalPoint p1, OriginalPoint p2, OriginalPoint p3, OriginalPoint p4) {
  auto lo = [](int32_t a, int32_t b) { return a < b ? a : b; };
  auto hi = [](int32_t a, int32_t b) { return a < b ? b : a; };
  if (hi(p1.x, p2.x) < lo(p3.x, p4.x) || hi(p3.x, p4.x) < lo(p1.x, p2.x)) return 0;
  if (hi(p1.y, p2.y) < lo(p3.y, p4.y) || hi(p3.y, p4.y) < lo(p1.y, p2.y)) return 0;
  int64_t dx = int64_t{p2.x} - p1.x, dy = int64_t{p2.y} - p1.y;
  int64_t s3 = Cross(dx, dy, int64_t{p3.x} - p1.x, int64_t{p3.y} - p1.y);
  int64_t s4 = Cross(dx, dy, int64_t{p4.x} - p1.x, int64_t{p4.y} - p1.y);
  if (s3 == 0 || s4 == 0) return 1;
  if (Sign(s3) == Sign(s4)) return 0;
  int64_t ex = int64_t{p4.x} - p3.x, ey = int64_t{p4.y} - p3.y;
  int64_t t1 = Cross(ex, ey, int64_t{p1.x} - p3.x, int64_t{p1.y} - p3.y);
  int64_t t2 = Cross(ex, ey, int64_t{p2.x} - p3.x, int64_t{p2.y} - p3.y);
  if (t1 == 0 || t2 == 0) return 1;
  return Sign(t1) != Sign(t2);
}

int CompareFootprintSegments(const OriginalEntity* a, const OriginalEntity* b) {
  FootprintKeel ka = KeelOfShip(a), kb = KeelOfShip(b);
  if (!SegmentsIntersect(ka.first, ka.second, kb.first, kb.second)) {
    if (ka.first.x < kb.first.x && ka.second.x > kb.first.x && ka.second.x < kb.second.x)
      return ka.second.y < kb.first.y ? 1 : -1;
    if (kb.first.x <= ka.first.x && kb.second.x > ka.first.x && kb.second.x < ka.second.x)
      return ka.first.y < kb.second.y ? 1 : -1;
  }
  return ByY(a, b);
}

int ComparePointAgainstFootprint(const OriginalEntity* unit, const OriginalEntity* ship) {
  const OriginalFootprintPoint* f = Ship(ship)->motionGeometry;
  const OriginalFootprintPoint *left = &f[0], *right = &f[0];
  for (int k = 1; k < 5; ++k) {
    if (f[k].x < left->x || (f[k].x == left->x && f[k].y > left->y)) left = &f[k];
    if (f[k].x > right->x || (f[k].x == right->x && f[k].y > right->y)) right = &f[k];
  }
  int32_t lineY = EntityX(unit) < left->x    ? left->y
                  : EntityX(unit) > right->x ? right->y
                                       : left->y + OriginalMulDiv(right->y - left->y, EntityX(unit) - left->x,
                                                                  right->x - left->x);
  return lineY < EntityY(unit) ? 3 : 1;
}

int CompareTypeAgainstBoundary(const OriginalEntity* entity, const OriginalEntity* building) {
  const OriginalBuilding* b = Building(building);
  if (IsExemptAgainstBuilding(entity, building)) return 2;
  if (EntityY(entity) > b->boxBottom) return 2;
  if (EntityY(entity) < b->boxTop) return 1;
  if (EntityX(entity) < b->extentLeftX) return EntityY(entity) > b->extentLeftY ? 2 : 1;
  if (EntityX(entity) > b->extentRightX) return EntityY(entity) > b->extentRightY ? 2 : 1;
  return EntityY(entity) > BuildingLineYAt(building, EntityX(entity)) ? 2 : 1;
}

int CompareEntityDrawOrder(const OriginalEntity* a, const OriginalEntity* b) {
  if (ApproximatePointDistance(EntityX(a), EntityY(a), EntityX(b), EntityY(b)) < kCloseDistance) {
    int order = CloseOrder(a, b);
    if (order != 0) return order;
  }
  return PlainOrder(a, b);
}

int32_t CompareQueuedEntityRecords(const void* a, const void* b) {
  return CompareEntityDrawOrder(static_cast<const OriginalEntityDrawEntry*>(a)->entity,
                                static_cast<const OriginalEntityDrawEntry*>(b)->entity);
}

void SortQueuedEntitiesForDraw(OriginalEntityDrawQueue* queue) {
  OriginalQSort(queue->entries, queue->count, sizeof queue->entries[0], CompareQueuedEntityRecords);
  ForgetPainterQueueIndex(queue);
}
