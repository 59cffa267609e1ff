// First version of the building outlines on the battle's overview map; the
// building surface's polygons replace it.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

// Draws the building's outlines around the map point into the locked back
// buffer, inside the clip. No building polygons yet: draws nothing.
void DrawOriginalTownObjectPolygonOutlines(OriginalBuilding* building, const void* extents, int32_t x, int32_t y,
                                           const RECT* clip);
