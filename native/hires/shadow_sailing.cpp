#include "hires/shadow_sailing.h"

#include "hires/classic_draws.h"

void ShadowRasterizeSailingTerrainCellBase() {
  if (ShadowClassic().rasterizeSailingCellBase != nullptr) ShadowClassic().rasterizeSailingCellBase();
}

void ShadowSeaSurfaceDestroyed(void*) {}
