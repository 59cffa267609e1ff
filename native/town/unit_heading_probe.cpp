#include "entity/world_geometry.h"
#include "town/image_vars.h"

DDSURFACEDESC2 g_townSurfaceLockDesc;

uint8_t ProbeOriginalUnitHeadingPixel(const OriginalUnit* unit, int32_t d) {
  int32_t px = 0, py = 0;
  OffsetOriginalPositionByHeading(EntityX(&unit->header), EntityY(&unit->header), unit->header.heading, d, &px, &py);
  return ReadOriginalTownSurfaceByte(px, py);
}

uint8_t ReadOriginalTownSurfaceByte(int32_t px, int32_t py) {
  return TownSurfaceByteAt(g_townSurfaceLockDesc, g_townDrawOriginX, g_townDrawOriginY, px, py);
}
