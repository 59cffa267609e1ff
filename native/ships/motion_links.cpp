#include "ships/motion_links.h"

// No hull geometry yet: the outline is the bare point.
void BuildOriginalShipMotionPoints(OriginalFootprintPoint* points, int32_t x, int32_t y, uint32_t, uint8_t) {
  for (int i = 0; i < 5; ++i) points[i].x = x, points[i].y = y;
}

// No drift yet: the ship stays where the contact left it.
int UpdateOriginalShipDeceleratingMotion(OriginalEntity*) { return 1; }
