#include "town/building_outline_links.h"

// No building polygons yet: there is no outline to draw.
void DrawOriginalTownObjectPolygonOutlines(OriginalBuilding*, const void*, int32_t, int32_t, const RECT*) {}
