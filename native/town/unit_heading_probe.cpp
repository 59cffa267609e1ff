#include "entity/world_geometry.h"
#include "gfx/sprite_hit_test.h"
#include "town/image_vars.h"

// One surface pixel covers 128 x 128 world units.
constexpr uint32_t kTownSurfaceCellShift = 7;

DDSURFACEDESC2 g_townSurfaceLockDesc;

uint8_t ProbeOriginalUnitHeadingPixel(const OriginalUnit* unit, int32_t d) {
  int32_t px = 0, py = 0;
  OffsetOriginalPositionByHeading(EntityX(&unit->header), EntityY(&unit->header), unit->header.heading, d, &px, &py);
  // Unsigned differences: a point left of or above the origin lies past the
  // surface's width and reads as open ground.
  uint32_t cx = (static_cast<uint32_t>(px) - static_cast<uint32_t>(g_townDrawOriginX)) >> kTownSurfaceCellShift;
  uint32_t cy = (static_cast<uint32_t>(py) - static_cast<uint32_t>(g_townDrawOriginY)) >> kTownSurfaceCellShift;
  if (g_townSurfaceLockDesc.lpSurface == nullptr) return 0;
  return ReadOriginalLockedPixel(&g_townSurfaceLockDesc, static_cast<int32_t>(cx), static_cast<int32_t>(cy));
}
