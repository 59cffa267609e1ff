#include "ships/ambient_ship_effect.h"

#include "entity/effects.h"

int UpdateOriginalAmbientShipEffect(OriginalEntity* e) { return UpdateOriginalAnimationLifetime(e); }

void DrawOriginalAmbientShipEffect(OriginalEntity* e, int32_t x, int32_t y) {
  DrawOriginalEffectCelsWithoutRemap(e, x, y);
}
