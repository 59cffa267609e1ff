#include "hires/shadow_battle.h"

#include "hires/classic_draws.h"

void ShadowRenderBattleViewport(const RECT* viewport) {
  if (ShadowClassic().renderBattleViewport != nullptr) ShadowClassic().renderBattleViewport(viewport);
}

void ShadowRenderOriginalTerrainStrip() {
  if (ShadowClassic().renderTerrainStrip != nullptr) ShadowClassic().renderTerrainStrip();
}
