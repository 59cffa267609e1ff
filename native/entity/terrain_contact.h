// An entity's contact with the terrain under it: terrain link, class and
// slope.
#pragma once

#include "runtime/records.h"

// So far a first version: without terrain loaded there is nothing to
// recompute, and the entity keeps its fields.
void RefreshOriginalEntityTerrainContact(OriginalEntity* entity);
