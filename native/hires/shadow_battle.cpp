#include "hires/shadow_battle.h"

#include "entity/entity_render.h"
#include "terrain/terrain_queries.h"

void ShadowRenderBattleViewport(const RECT* viewport) { RenderBattleViewport(viewport); }

void ShadowRenderOriginalTerrainStrip() { RenderOriginalTerrainStrip(); }
