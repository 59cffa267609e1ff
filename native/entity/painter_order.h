// Painter's order of the draw queues: entries are inserted at their place
// (back first), and the interactive queue is sorted again before the map
// and sailing renders. Far apart the back is the smaller world y; close
// together the shapes of ships, units and buildings decide.
#pragma once

#include <cstdint>

#include "entity/draw_queue.h"

struct OriginalEntity;

struct OriginalPoint {
  int32_t x, y;
};

// Whether segment p1-p2 meets segment p3-p4 (touching counts).
int SegmentsIntersect(OriginalPoint p1, OriginalPoint p2, OriginalPoint p3, OriginalPoint p4);

// The caller has made sure the queue has room.
void InsertOriginalEntityByOverlap(OriginalEntityDrawQueue* queue, OriginalEntity* entity, int32_t x, int32_t y);

// Negative when a is drawn first, positive when b is.
int CompareEntityDrawOrder(const OriginalEntity* a, const OriginalEntity* b);
int32_t CompareQueuedEntityRecords(const void* a, const void* b);
void SortQueuedEntitiesForDraw(OriginalEntityDrawQueue* queue);

// Two ships: -1 when a is in front of b, 1 when behind.
int CompareFootprintSegments(const OriginalEntity* a, const OriginalEntity* b);
// A unit against a ship: 3 when the unit is in front, 1 when behind.
int ComparePointAgainstFootprint(const OriginalEntity* unit, const OriginalEntity* ship);
// An effect or unit against a building: 2 when in front, 1 when behind.
int CompareTypeAgainstBoundary(const OriginalEntity* entity, const OriginalEntity* building);

// Internal to the painter's files: a unit standing on a wall piece is
// always drawn in front of that wall, and the building's footprint line.
bool IsExemptAgainstBuilding(const OriginalEntity* entity, const OriginalEntity* building);
int32_t BuildingLineYAt(const OriginalEntity* building, int32_t x);

// A ship's keel, from the bow to the middle of the stern corners; first has
// the smaller x.
struct FootprintKeel {
  OriginalPoint first, second;
};
FootprintKeel KeelOfShip(const OriginalEntity* ship);

// What a queued entry makes of an entry being inserted: nothing, the anchor
// (the new entry goes after it), or the end of the scan.
enum OverlapDecision { kOverlapKeep, kOverlapAnchor, kOverlapStop };
OverlapDecision DecideOverlapPlacement(const OriginalEntity* queued, const OriginalEntity* inserted);

// The index over a draw queue that finds an insertion's place without
// deciding against every entry (painter_index.cpp). It records what the
// order reads of each entry as the entry is queued: an entity moves in its
// own update, before it is queued, so those fields hold still until the
// queue is emptied. A queue changed by anything else (emptied, appended
// to, sorted) is indexed again at its next insertion.
struct PainterQueueIndex;
struct PainterKey {
  int32_t key;
  uint16_t slot;
};
// A run of keys in ascending order.
struct PainterKeyRange {
  const PainterKey* first;
  const PainterKey* last;
};
// What the index holds of one entry, as it was when queued.
struct PainterSlot {
  OriginalEntity* entity;
  int32_t x, y;
  uint32_t entityClass;
  uint32_t kind;                // buildings
  int32_t extentLow, extentHigh;  // a ship's keel, a building's zones
  uint16_t block, offset;
  uint32_t mark;
};
constexpr int32_t kPainterBuildingZone = 320;

// The entity room's writers other than the insertion (the reset, the
// append, the sort) tell the index that the queue changed.
void ForgetPainterQueueIndex(const OriginalEntityDrawQueue* queue);
// The queue's index, checked and rebuilt as needed, and a fresh mark for
// the entries a look-up decides in full.
PainterQueueIndex* PainterIndexOf(const OriginalEntityDrawQueue* queue);
uint32_t BeginPainterLookUp(PainterQueueIndex* index);
PainterSlot* PainterSlotAt(PainterQueueIndex* index, uint16_t slot);
uint32_t PainterSlotPosition(const PainterQueueIndex* index, uint16_t slot);
// Ships whose keel starts, or ends, strictly between low and high.
PainterKeyRange PainterKeelStartsBetween(const PainterQueueIndex* index, int32_t low, int32_t high);
PainterKeyRange PainterKeelEndsBetween(const PainterQueueIndex* index, int32_t low, int32_t high);
// Buildings whose zones may hold x (the caller checks extentHigh).
PainterKeyRange PainterZonesReaching(const PainterQueueIndex* index, int32_t x);
// Ships, effects and units whose x lies in [low, high].
PainterKeyRange PainterMobilesWithin(PainterQueueIndex* index, int64_t low, int64_t high);
// Buildings of kinds 20, 48, 49 and 80 to 86, which order among themselves.
uint32_t PainterPairedBuildings(const PainterQueueIndex* index, const uint16_t** slots);
// The first unmarked ship before limit whose y exceeds y (in front), or limit.
uint32_t PainterFirstShipInFront(const PainterQueueIndex* index, int32_t y, uint32_t limit);
// The last unmarked entry before limit whose y is smaller than y (behind),
// or that is a ship when ships count; -1 when none.
int32_t PainterLastEntryBehind(const PainterQueueIndex* index, int32_t y, bool shipsCount, uint32_t limit);
// Records the entry the queue has just taken at place.
void RecordPainterInsertion(PainterQueueIndex* index, const OriginalEntityDrawQueue* queue, uint32_t place);
