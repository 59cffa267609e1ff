#include "hires/shadow_battle.h"

#include "hires/classic_draws.h"

void ShadowRenderBattleViewport(const RECT* viewport) {
  if (ShadowClassic().renderBattleViewport != nullptr) ShadowClassic().renderBattleViewport(viewport);
}

void ShadowRenderOriginalTerrainStrip() {
  if (ShadowClassic().renderTerrainStrip != nullptr) ShadowClassic().renderTerrainStrip();
}

void RenderBattleOverviewMap(OriginalControlNode* control, const RECT* clip, const RECT* rectangle) {
  if (ShadowClassic().renderBattleOverviewMap != nullptr)
    ShadowClassic().renderBattleOverviewMap(control, clip, rectangle);
}
