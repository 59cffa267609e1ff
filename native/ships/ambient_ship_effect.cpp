#include "ships/ambient_ship_effect.h"

#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/draw_state.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "terrain/terrain_source.h"

namespace {

constexpr uint32_t kBattleViewMask = 4;

}  // namespace

void CreateOriginalAmbientShipEffect() {
  OriginalRand();
  int32_t r2 = OriginalRand(), r3 = OriginalRand();
  int32_t x = g_cameraOriginX + r2 % kAmbientSpreadX - kAmbientOffsetX;
  int32_t y = g_cameraOriginY + r3 % kAmbientSpreadY - kAmbientOffsetY;
  uint8_t terrain = ReadOriginalTerrainClassAtWorld(x, y, 0);
  if (terrain < kFirstWaterClass || terrain > kLastWaterClass) return;
  OriginalShip* flagship = OriginalPrimaryShip();
  OriginalEntity* e = AllocateOriginalEntityByClass(kEffectClass);
  if (e == nullptr) return;
  e->x = static_cast<uint32_t>(x);
  e->y = static_cast<uint32_t>(y);
  if (flagship != nullptr) {
    e->heading = flagship->windDirection;
    e->speed = flagship->windStrength / 16u;
  }
  SelectAnimationDirection(&e->animation, g_mainAnimationBundle, 0);
  e->updateCallback = reinterpret_cast<void*>(&UpdateOriginalAmbientShipEffect);
  e->drawCallback = reinterpret_cast<void*>(&DrawOriginalAmbientShipEffect);
  e->viewMask = kBattleViewMask;
  e->flags |= kEntityBackground;
}

int UpdateOriginalAmbientShipEffect(OriginalEntity* e) {
  UpdateOriginalEffectMotion(e);
  return UpdateOriginalAnimationLifetime(e);
}

void DrawOriginalAmbientShipEffect(OriginalEntity* e, int32_t x, int32_t y) {
  auto* step = static_cast<const OriginalAnimationNode*>(e->animation.stepNode);
  if (step == nullptr) return;
  DrawAnimationStepCels(&g_drawSurfaceDesc, &g_drawClipRect, step, x, y, g_transparencyRemapTable);
}
