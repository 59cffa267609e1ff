#include "entity/building_marker_effect.h"

#include "entity/effects.h"
#include "entity/entity.h"
#include "gfx/presentation_flags.h"

OriginalEntity* CreateOriginalBuildingMarkerEffect(int32_t x, int32_t y, int32_t z, int32_t) {
  OriginalEntity* e = AllocateOriginalEntityByClass(2);
  if (e == nullptr) return nullptr;
  e->x = static_cast<uint32_t>(x), e->y = static_cast<uint32_t>(y), e->z = static_cast<uint32_t>(z);
  e->viewMask = kViewBattle;
  e->flags |= kEntityNotHoverable;
  e->updateCallback = reinterpret_cast<void*>(UpdateOriginalAnimationLifetime);
  e->drawCallback = reinterpret_cast<void*>(DrawOriginalBuildingMarkerEffect);
  return e;
}

void DrawOriginalBuildingMarkerEffect(OriginalEntity* e, int32_t x, int32_t y) {
  DrawOriginalEffectCelsWithoutRemap(e, x, y);
}

void CompositeOriginalBuildingMarkerEffect(OriginalEntity* e, int32_t x, int32_t y) {
  CompositeOriginalAmbientShipEffect(e, x, y);
}
