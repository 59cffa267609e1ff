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
