// An entity's contact with the terrain under it: the terrain link, the
// terrain class and, in the battle view, the slope of the mesh triangle it
// stands on.
#pragma once

#include <cstdint>

#include "runtime/records.h"

struct OriginalTerrainNode;

// Nothing for a dormant entity or outside the sailing and battle views.
void RefreshOriginalEntityTerrainContact(OriginalEntity* entity);
// The slope byte of a point inside a mesh cell (b, c its 16-unit steps,
// 0 to 63); -1 when the heights leave the slope unknown, -2 when the
// contact is to stay as it was.
int32_t OriginalTerrainSlopeAt(const OriginalTerrainNode* record, int32_t b, int32_t c);
