// The sea sparkles and sea animations around the flagship.
#include "screens/sea/sailing_effects.h"

#include "entity/callback_table.h"
#include "entity/entity.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/shadow_draw.h"
#include "runtime/random.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "terrain/terrain_source.h"

namespace {

constexpr uint8_t kOpenWater = 12;
constexpr uint8_t kLastWater = 16;
constexpr uint32_t kSailingViewMask = 0x2;
constexpr uint32_t kBattleView = 0x4;

int32_t RandomOffset() {
  int32_t high = OriginalRand();
  int32_t low = OriginalRand();
  return (high * 32768 + low) % kSailingEffectSpan;
}

// A class-2 entity at the point, or null when none is free.
OriginalEntity* Spawn(int32_t x, int32_t y) {
  OriginalEntity* e = AllocateOriginalEntityByClass(kEffectClass);
  if (e == nullptr) return nullptr;
  e->x = static_cast<uint32_t>(x);
  e->y = static_cast<uint32_t>(y);
  return e;
}

int32_t& Phase(OriginalEntity* e) { return reinterpret_cast<OriginalBuildingMarkerEffect*>(e)->lifetime; }

bool PickPoint(int32_t* x, int32_t* y, uint8_t* terrainClass) {
  const OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return false;
  PickOriginalSailingEffectPoint(EntityX(&flagship->header), EntityY(&flagship->header), x, y);
  *terrainClass = ReadOriginalTerrainClassAtWorld(*x, *y, 0);
  return true;
}

}  // namespace

void PickOriginalSailingEffectPoint(int32_t x, int32_t y, int32_t* outX, int32_t* outY) {
  constexpr int32_t kHalf = kSailingEffectSpan / 2;
  *outX = RandomOffset() + x - kHalf;
  *outY = RandomOffset() + y - kHalf;
}

void CreateOriginalSailingPixelEffect() {
  int32_t x = 0, y = 0;
  uint8_t terrainClass = 0;
  if (!PickPoint(&x, &y, &terrainClass) || terrainClass < kOpenWater || terrainClass > kLastWater) return;
  OriginalEntity* e = Spawn(x, y);
  if (e == nullptr) return;
  e->updateCallback = reinterpret_cast<void*>(&UpdateOriginalSailingPixelEffect);
  Phase(e) = OriginalRand() & 3;
  e->flags |= kSailingSparkleFlag;
}

int UpdateOriginalSailingPixelEffect(OriginalEntity* entity) {
  if ((og_pack_g_currentEntityCadence & 1) != 0) return 1;
  if (++Phase(entity) <= kSailingLastSparklePhase) return 1;
  ReleaseOriginalEntity(entity);
  return 0;
}

void CreateOriginalSailingAnimationEffect() {
  int32_t x = 0, y = 0;
  uint8_t terrainClass = 0;
  if (!PickPoint(&x, &y, &terrainClass) || terrainClass != kOpenWater) return;
  OriginalEntity* e = Spawn(x, y);
  if (e == nullptr) return;
  e->viewMask = kSailingViewMask;
  e->flags |= kEntityBackground;
  e->updateCallback = reinterpret_cast<void*>(&UpdateOriginalSailingAnimationEffect);
  e->drawCallback = reinterpret_cast<void*>(&DrawOriginalSailingAnimationEffect);
  SelectAnimationDirection(&e->animation, g_sailMainAnimations, (OriginalRand() & 15) + 1);
}

int UpdateOriginalSailingAnimationEffect(OriginalEntity* entity) {
  if ((entity->animation.flags & kAnimationRunning) != 0) return 1;
  ReleaseOriginalEntity(entity);
  return 0;
}

void DrawOriginalSailingAnimationEffect(OriginalEntity* entity, int32_t x, int32_t y) {
  const void* step = entity->animation.stepNode;
  if (step == nullptr) return;
  bool single = (entity->animation.flags & kAnimationSingleFrame) != 0;
  auto* frame = static_cast<const OriginalSpriteFrame*>(step);
  auto* node = static_cast<const OriginalAnimationNode*>(step);
  if (g_activeViewId == kViewCaribbeanMap || g_activeViewId == kViewSailing) {
    if (single)
      ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, &g_drawClipRect, frame, x, y);
    else
      DrawAnimationStepToDirectDrawSurface(g_backBufferSurface, &g_drawClipRect, node, x, y,
                                           g_transparencyRemapTable);
  } else if (g_activeViewId == kBattleView) {
    if (single)
      ShadowDrawRleFrameToLockedBuffer(&g_drawSurfaceDesc, &g_drawClipRect, frame, x, y);
    else
      DrawAnimationStepCels(&g_drawSurfaceDesc, &g_drawClipRect, node, x, y, g_transparencyRemapTable);
  }
}

void RegisterOriginalSailingEffectCallbacks() {
  RegisterOriginalEntityCallback(kSlotUpdateOriginalSailingPixelEffect, UpdateOriginalSailingPixelEffect);
  RegisterOriginalEntityCallback(kSlotUpdateOriginalSailingAnimationEffect, UpdateOriginalSailingAnimationEffect);
  RegisterOriginalEntityCallback(kSlotDrawOriginalSailingAnimationEffect, DrawOriginalSailingAnimationEffect);
  RegisterOriginalEntityCallback(kSlotDrawOriginalSailingScenery, DrawOriginalSailingScenery);
}
