#include "entity/entity_update.h"

#include "entity/entity.h"
#include "entity/painter_order.h"
#include "entity/world_geometry.h"
#include "entity/world_services.h"
#include "gfx/animation_draw.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"

namespace {

// The factor is the battle view's world units per pixel vertically: the key
// is a world y at the picture's foot.
constexpr uint32_t kDepthScale = 32;

bool RunsThisStep(const OriginalEntity* e) {
  if ((e->flags & (kEntityDormant | kEntityNew)) != kEntityDormant) return true;
  auto cadence = static_cast<uint8_t>(og_pack_g_currentEntityCadence);
  return (cadence & e->cadenceMask) == (e->cadenceTag & e->cadenceMask);
}

struct Margins {
  int32_t x, y;
};

Margins PictureMargins(const AnimationInstance& instance) {
  if ((instance.flags & kAnimationSingleFrame) != 0) {
    auto* frame = static_cast<const OriginalSpriteFrame*>(instance.stepNode);
    return {static_cast<int32_t>(frame->width), static_cast<int32_t>(frame->height)};
  }
  auto* step = static_cast<const OriginalAnimationNode*>(instance.stepNode);
  return {static_cast<int32_t>(step->x), static_cast<int32_t>(step->y)};
}

bool CulledOutside(int32_t x, int32_t y, Margins m, const RECT& v) {
  return x + m.x < v.left || x - m.x >= v.right || y + m.y < v.top || y - m.y >= v.bottom;
}

bool PicturelessCulled(int32_t x, int32_t y, const RECT& v) {
  return x <= v.left - kPicturelessCullMargin || x >= v.right + kPicturelessCullMargin ||
         y <= v.top - kPicturelessCullMargin || y >= v.bottom + kPicturelessCullMargin;
}

// The shared tests of both queueing forms; true with the screen point when
// the entity is to be queued. The append form culls animated pictures
// against the fixed screen.
bool QueueTests(OriginalEntityDrawQueue* queue, OriginalEntity* e, bool fixedScreen, int32_t* x, int32_t* y) {
  if (e->drawCallback == nullptr || (e->viewMask & g_activeViewId) == 0) return false;
  if (queue->count >= kDrawQueueCapacity) return false;
  WorldToScreen(e->x, e->y, x, y);
  if (g_activeViewId == kViewCaribbeanMap) return true;
  if ((e->flags & kEntityDormant) != 0) return false;
  RECT v = OriginalViewportRectangle();
  if (e->animation.stepNode == nullptr) return !PicturelessCulled(*x, *y, v);
  if (g_activeViewId == kViewBattle) {
    *y -= e->z;
    if ((e->flags & kEntityNoTerrainHeight) == 0) *y += GetOriginalBattleTerrainOffset(e->x, e->y);
  }
  if (fixedScreen && (e->animation.flags & kAnimationSingleFrame) == 0) v = RECT{0, 0, 800, 600};
  return !CulledOutside(*x, *y, PictureMargins(e->animation), v);
}

}  // namespace

int32_t GetOriginalBattleTerrainOffset(int32_t x, int32_t y) {
  if (g_activeViewId != kViewBattle || EntityWorld().battleTerrainOffset == nullptr) return 0;
  return EntityWorld().battleTerrainOffset(x, y);
}

int InsertEntityIntoBattleDrawQueue(OriginalEntityDrawQueue* queue, OriginalEntity* entity) {
  int32_t x = 0, y = 0;
  if (!QueueTests(queue, entity, false, &x, &y)) return 0;
  InsertOriginalEntityByOverlap(queue, entity, x, y);
  return 1;
}

int AppendOriginalEntityToDrawQueue(OriginalEntityDrawQueue* queue, OriginalEntity* entity) {
  int32_t x = 0, y = 0;
  if (!QueueTests(queue, entity, true, &x, &y)) return 0;
  queue->entries[queue->count++] = {entity, x, y};
  ForgetPainterQueueIndex(queue);
  return 1;
}

void UpdateOriginalEntityDepthKey(OriginalEntity* entity) {
  if (entity == nullptr || entity->animation.stepNode == nullptr) return;
  const AnimationInstance& a = entity->animation;
  if ((a.flags & kAnimationSingleFrame) != 0) {
    uint32_t half = static_cast<const OriginalSpriteFrame*>(a.stepNode)->height >> 1;
    entity->depthKey = half * kDepthScale + entity->y;
    return;
  }
  auto* step = static_cast<const OriginalAnimationNode*>(a.stepNode);
  int32_t lowest = 0x7fffffff;
  AccumulateAnimationCelMinimumOffsets(step, nullptr, &lowest);
  // Kept: a step without cels keeps the start value, and the sum wraps.
  entity->depthKey = (static_cast<uint32_t>(lowest) + step->y) * kDepthScale + entity->y;
}

void UpdateActiveEntitiesAndAnimations() {
  auto* e = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; i < count && e != nullptr; ++i) {
    auto* next = static_cast<OriginalEntity*>(e->ringNext);
    if (RunsThisStep(e)) {
      e->flags &= ~kEntityNew;
      auto update = reinterpret_cast<OriginalEntityUpdateCallback>(e->updateCallback);
      if (update == nullptr || (update(e) && (e->flags & kEntityReleased) == 0)) {
        OriginalEntityDrawQueue* queue = (e->flags & kEntityBackground) != 0 ? &og_ext_g_backgroundDrawQueue
                                                                             : &og_ext_g_interactiveDrawQueue;
        int queued = InsertEntityIntoBattleDrawQueue(queue, e);
        if ((queued || (e->flags & kEntityAnimateWhenQueued) == 0) && e->animation.node != nullptr)
          AdvanceAnimationInstance(&e->animation);
        if (queued) UpdateOriginalEntityDepthKey(e);
      }
    }
    e = next;
  }
}

void QueueOriginalActiveEntitiesUnchanged(int (*insert)(OriginalEntityDrawQueue* queue, OriginalEntity* entity)) {
  auto* e = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  uint32_t count = og_alias_g_activeEntityCount;
  for (uint32_t i = 0; i < count && e != nullptr; ++i, e = static_cast<OriginalEntity*>(e->ringNext)) {
    OriginalEntityDrawQueue* queue =
        (e->flags & kEntityBackground) != 0 ? &og_ext_g_backgroundDrawQueue : &og_ext_g_interactiveDrawQueue;
    if (insert(queue, e)) UpdateOriginalEntityDepthKey(e);
  }
}
