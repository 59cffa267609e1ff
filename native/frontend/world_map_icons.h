// The world map's icon data, loaded at start-up: the navigation nodes, the
// towns' positions, their icon positions and the map icons by year; and the
// grid bits of the nodes and towns once all of it is there.
#pragma once

#include <cstdint>

// 1 only when the nodes and the three files all loaded (it stops at the
// first that does not).
int32_t InitializeOriginalWorldMapIconData();
// Marks the grid cell of every world node and of every town's position.
void MarkOriginalWorldMapGridWater();
