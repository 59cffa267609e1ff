// Inserting a queue entry at its painter's place: the entries are scanned
// from the first; each makes itself the anchor (the new entry goes after
// it), stops the scan, or leaves the anchor alone.
#include <cstring>

#include "entity/entity.h"
#include "entity/painter_order.h"

namespace {

constexpr int64_t kBuildingZone = 320;
constexpr uint32_t kPrefetchAhead = 8;

enum Decision { kKeep, kAnchor, kStop };

const OriginalBuilding* Building(const OriginalEntity* e) { return reinterpret_cast<const OriginalBuilding*>(e); }

bool Mobile(uint32_t c) { return c == kShipClass || c == kEffectClass || c == kUnitClass; }
bool HarbourKind(uint32_t kind) { return kind >= 80 && kind <= 86; }

Decision Default(const OriginalEntity* s, const OriginalEntity* e) { return EntityY(s) < EntityY(e) ? kAnchor : kKeep; }

// Where a point lies against a building's footprint: left zone, over the
// footprint, right zone, or away from it.
enum Zone { kLeftZone, kOverFootprint, kRightZone, kAway };

Zone ZoneOf(const OriginalBuilding* b, int32_t x) {
  int64_t c = x, x0 = b->footprintX0, x1 = b->footprintX1;
  if (c > x0 - kBuildingZone && c < x0) return kLeftZone;
  if (c >= x0 && c < x1) return kOverFootprint;
  if (c >= x1 && c < x1 + kBuildingZone) return kRightZone;
  return kAway;
}

// E a ship, effect or unit; S a building.
Decision MobileAgainstBuilding(const OriginalEntity* s, const OriginalEntity* e) {
  const OriginalBuilding* b = Building(s);
  Zone zone = ZoneOf(b, EntityX(e));
  if (zone == kAway) return Default(s, e);
  bool exempt = IsExemptAgainstBuilding(e, s);
  switch (zone) {
    case kLeftZone:
      return b->footprintY0 >= EntityY(e) && !exempt ? kStop : kAnchor;
    case kOverFootprint:
      if (EntityY(e) < b->insertBandLow) return kStop;
      if (EntityY(e) > b->insertBandHigh || exempt) return kAnchor;
      return BuildingLineYAt(s, EntityX(e)) < EntityY(e) ? kAnchor : kStop;
    case kRightZone:
      return b->footprintY1 < EntityY(e) || exempt ? kAnchor : kStop;
    default:
      return Default(s, e);
  }
}

// E a building; S a ship, effect or unit.
Decision BuildingAgainstMobile(const OriginalEntity* s, const OriginalEntity* e) {
  const OriginalBuilding* b = Building(e);
  Zone zone = ZoneOf(b, EntityX(s));
  if (zone == kAway) return Default(s, e);
  bool exempt = IsExemptAgainstBuilding(s, e);
  switch (zone) {
    case kLeftZone:
      return exempt || EntityY(s) >= b->footprintY0 ? kStop : kAnchor;
    case kOverFootprint:
      if (exempt) return kStop;
      if (EntityY(s) < b->insertBandLow) return kAnchor;
      if (EntityY(s) > b->insertBandHigh) return kStop;
      return EntityY(s) < BuildingLineYAt(e, EntityX(s)) ? kAnchor : kStop;
    case kRightZone:
      return exempt || EntityY(s) >= b->footprintY1 ? kStop : kAnchor;
    default:
      return Default(s, e);
  }
}

Decision BuildingAgainstBuilding(const OriginalEntity* s, const OriginalEntity* e) {
  uint32_t ks = Building(s)->kind, ke = Building(e)->kind;
  if (ks == 20 && HarbourKind(ke)) return kStop;
  if (ke == 20 && HarbourKind(ks)) return kAnchor;
  if (EntityY(s) == EntityY(e) && ke == 48 && ks == 49) return kStop;
  if (EntityY(s) == EntityY(e) && ks == 48 && ke == 49) return kAnchor;
  return Default(s, e);
}

Decision Decide(const OriginalEntity* s, const OriginalEntity* e) {
  uint32_t cs = s->entityClass, ce = e->entityClass;
  if (Mobile(ce)) {
    if (cs == kBuildingClass) return MobileAgainstBuilding(s, e);
    if (cs == kShipClass && ce == kShipClass) return CompareFootprintSegments(e, s) == -1 ? kAnchor : kStop;
  } else if (ce == kBuildingClass) {
    if (Mobile(cs)) return BuildingAgainstMobile(s, e);
    if (cs == kBuildingClass) return BuildingAgainstBuilding(s, e);
  }
  return Default(s, e);
}

}  // namespace

void InsertOriginalEntityByOverlap(OriginalEntityDrawQueue* queue, OriginalEntity* entity, int32_t x, int32_t y) {
  uint32_t place = 0;  // right after the anchor, or the front without one
  for (uint32_t i = 0; i < queue->count; ++i) {
    // The scan touches every queued record: fetch a few ahead.
    if (i + kPrefetchAhead < queue->count) __builtin_prefetch(queue->entries[i + kPrefetchAhead].entity);
    Decision d = Decide(queue->entries[i].entity, entity);
    if (d == kStop) break;
    if (d == kAnchor) place = i + 1;
  }
  std::memmove(&queue->entries[place + 1], &queue->entries[place],
               (queue->count - place) * sizeof queue->entries[0]);
  queue->entries[place] = {entity, x, y};
  ++queue->count;
}
