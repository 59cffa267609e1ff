// Inserting a queue entry at its painter's place: as if the entries were
// scanned from the first, each making itself the anchor (the new entry goes
// after it), stopping the scan, or leaving the anchor alone. Most entries
// decide by y alone (a ship also stops at the first ship in front of it);
// the index finds the few whose shapes may decide otherwise, which are
// decided in full, and the last and first entries the plain rule makes
// the anchor and the stop.
#include <algorithm>
#include <cstring>

#include "entity/entity.h"
#include "entity/painter_order.h"

namespace {

constexpr int64_t kBuildingZone = kPainterBuildingZone;

using Decision = OverlapDecision;
constexpr Decision kKeep = kOverlapKeep, kAnchor = kOverlapAnchor, kStop = kOverlapStop;

const OriginalBuilding* Building(const OriginalEntity* e) { return reinterpret_cast<const OriginalBuilding*>(e); }

bool Mobile(uint32_t c) { return c == kShipClass || c == kEffectClass || c == kUnitClass; }
bool HarbourKind(uint32_t kind) { return kind >= 80 && kind <= 86; }

Decision Default(const OriginalEntity* s, const OriginalEntity* e) { return EntityY(s) < EntityY(e) ? kAnchor : kKeep; }

// Where a point lies against a building's footprint: left zone, over the
// footprint, right zone, or away from it.
enum Zone { kLeftZone, kOverFootprint, kRightZone, kAway };

Zone ZoneOf(const OriginalBuilding* b, int32_t x) {
  int64_t c = x, x0 = b->extentLeftX, x1 = b->extentRightX;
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
      return b->extentLeftY >= EntityY(e) && !exempt ? kStop : kAnchor;
    case kOverFootprint:
      if (EntityY(e) < b->extentMinY) return kStop;
      if (EntityY(e) > b->extentMaxY || exempt) return kAnchor;
      return BuildingLineYAt(s, EntityX(e)) < EntityY(e) ? kAnchor : kStop;
    case kRightZone:
      return b->extentRightY < EntityY(e) || exempt ? kAnchor : kStop;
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
      return exempt || EntityY(s) >= b->extentLeftY ? kStop : kAnchor;
    case kOverFootprint:
      if (exempt) return kStop;
      if (EntityY(s) < b->extentMinY) return kAnchor;
      if (EntityY(s) > b->extentMaxY) return kStop;
      return EntityY(s) < BuildingLineYAt(e, EntityX(s)) ? kAnchor : kStop;
    case kRightZone:
      return exempt || EntityY(s) >= b->extentRightY ? kStop : kAnchor;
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

}  // namespace

OverlapDecision DecideOverlapPlacement(const OriginalEntity* s, const OriginalEntity* e) {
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

namespace {

struct LookUp {
  PainterQueueIndex* index;
  const OriginalEntity* entity;
  FootprintKeel keel;  // a ship's
  uint32_t mark;
  uint32_t stop;  // the first entry decided in full that stops the scan
  uint32_t anchors;
  uint32_t anchorAt[kDrawQueueCapacity];  // the entries decided in full that are anchors
};

LookUp g_painterLookUp;  // the insertion's working state

void DecideInFull(LookUp* l, uint16_t s) {
  PainterSlot* slot = PainterSlotAt(l->index, s);
  if (slot->mark == l->mark) return;
  slot->mark = l->mark;
  Decision d = DecideOverlapPlacement(slot->entity, l->entity);
  if (d == kKeep) return;
  uint32_t at = PainterSlotPosition(l->index, s);
  if (d == kStop)
    l->stop = std::min(l->stop, at);
  else
    l->anchorAt[l->anchors++] = at;
}

void DecideRange(LookUp* l, PainterKeyRange range, bool (*keep)(const PainterSlot&, const LookUp&)) {
  for (const PainterKey* k = range.first; k != range.last; ++k)
    if (keep == nullptr || keep(*PainterSlotAt(l->index, k->slot), *l)) DecideInFull(l, k->slot);
}

// The keels of two ships order them only when one ends strictly inside the
// other's x span (and they do not cross); otherwise y decides.
bool EndsPastKeel(const PainterSlot& s, const LookUp& l) { return s.extentHigh > l.keel.second.x; }
bool StartsBeforeKeel(const PainterSlot& s, const LookUp& l) { return s.extentLow <= l.keel.first.x; }
bool ZoneHolds(const PainterSlot& s, const LookUp& l) { return s.extentHigh >= EntityX(l.entity); }

void DecideShapes(LookUp* l) {
  const OriginalEntity* e = l->entity;
  uint32_t c = e->entityClass;
  if (c == kShipClass) {
    l->keel = KeelOfShip(e);
    DecideRange(l, PainterKeelStartsBetween(l->index, l->keel.first.x, l->keel.second.x), EndsPastKeel);
    DecideRange(l, PainterKeelEndsBetween(l->index, l->keel.first.x, l->keel.second.x), StartsBeforeKeel);
  }
  if (c == kShipClass || c == kEffectClass || c == kUnitClass) {
    DecideRange(l, PainterZonesReaching(l->index, EntityX(e)), ZoneHolds);
  } else if (c == kBuildingClass) {
    const OriginalBuilding* b = Building(e);
    int64_t low = int64_t{std::min(b->extentLeftX, b->extentRightX)} - kBuildingZone;
    int64_t high = int64_t{std::max(b->extentLeftX, b->extentRightX)} + kBuildingZone;
    DecideRange(l, PainterMobilesWithin(l->index, low, high), nullptr);
    const uint16_t* paired = nullptr;
    uint32_t count = PainterPairedBuildings(l->index, &paired);
    for (uint32_t i = 0; i < count; ++i) DecideInFull(l, paired[i]);
  }
}

// Where the scan would put the entity.
uint32_t FindPlace(PainterQueueIndex* index, const OriginalEntityDrawQueue* queue, const OriginalEntity* entity) {
  LookUp* l = &g_painterLookUp;
  l->index = index, l->entity = entity;
  l->mark = BeginPainterLookUp(index);
  l->stop = queue->count, l->anchors = 0;
  DecideShapes(l);
  // Past the shapes, a ship stops at the first ship in front of it and
  // anchors on every ship before that; everything else anchors when behind.
  bool ship = entity->entityClass == kShipClass;
  int32_t y = EntityY(entity);
  if (ship) l->stop = PainterFirstShipInFront(index, y, l->stop);
  int32_t anchor = PainterLastEntryBehind(index, y, ship, l->stop);
  for (uint32_t i = 0; i < l->anchors; ++i)
    if (l->anchorAt[i] < l->stop) anchor = std::max(anchor, static_cast<int32_t>(l->anchorAt[i]));
  return static_cast<uint32_t>(anchor + 1);
}

}  // namespace

void InsertOriginalEntityByOverlap(OriginalEntityDrawQueue* queue, OriginalEntity* entity, int32_t x, int32_t y) {
  PainterQueueIndex* index = PainterIndexOf(queue);
  uint32_t place = FindPlace(index, queue, entity);
  std::memmove(&queue->entries[place + 1], &queue->entries[place],
               (queue->count - place) * sizeof queue->entries[0]);
  queue->entries[place] = {entity, x, y};
  ++queue->count;
  RecordPainterInsertion(index, queue, place);
}
