#include "entity/world_geometry.h"
#include "gfx/sprite_hit_test.h"
#include "town/image_vars.h"

DDSURFACEDESC2 g_townSurfaceLockDesc;

uint8_t ProbeOriginalUnitHeadingPixel(const OriginalUnit* unit, int32_t d) {
  int32_t px = 0, py = 0;
  OffsetOriginalPositionByHeading(EntityX(&unit->header), EntityY(&unit->header), unit->header.heading, d, &px, &py);
  return ReadOriginalTownSpatialByte(px, py);
}
