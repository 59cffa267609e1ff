// The map and sailing render: both queues straight into the back buffer.
#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/entity_update.h"
#include "entity/painter_order.h"
#include "entity/point_distance.h"
#include "entity/world_geometry.h"
#include "gfx/animation_bundle.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_hit_test.h"
#include "shell/image_vars.h"

namespace {

constexpr DWORD kLockWaitNoSystemLock = 0x801;
constexpr uint8_t kSceneryPixelHover = 0x10;

// The back buffer keeps its memory at a fixed address, so the pointer's
// pixel can be read between draw calls without holding the surface lock.
// False when the lock fails: the queue is not drawn this frame.
bool LearnPointerPixel(const volatile uint8_t** pixel) {
  ShimSurface* surface = g_backBufferSurface;
  *pixel = nullptr;
  if (surface == nullptr) return false;
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (surface->table->Lock(surface, nullptr, &d, kLockWaitNoSystemLock, nullptr) != S_OK) return false;
  // Mended: a pointer off the surface probes nothing rather than memory
  // beside the back buffer.
  if (static_cast<uint32_t>(g_pointerPositionX) < d.dwWidth && static_cast<uint32_t>(g_pointerPositionY) < d.dwHeight)
    *pixel = static_cast<const uint8_t*>(d.lpSurface) + static_cast<int64_t>(d.lPitch) * g_pointerPositionY +
             g_pointerPositionX;
  surface->table->Unlock(surface, nullptr);
  return true;
}

using HoverRule = bool (*)(const OriginalEntity* entity);
bool SceneryHovers(const OriginalEntity* e) { return e->entityClass == kSceneryClass; }
bool ShipOrSceneryHovers(const OriginalEntity* e) { return e->entityClass == 1 || e->entityClass == kSceneryClass; }

// Later entries overwrite earlier ones: the topmost drawn candidate wins.
void DrawQueue(const OriginalEntityDrawQueue* queue, bool viewMaskTest, HoverRule hovers) {
  EnterOriginalSurfaceLock();
  const volatile uint8_t* probe = nullptr;
  if (LearnPointerPixel(&probe)) {
    for (uint32_t i = 0; i < queue->count; ++i) {
      const OriginalEntityDrawEntry& entry = queue->entries[i];
      OriginalEntity* e = entry.entity;
      if (viewMaskTest && (e->viewMask & g_activeViewId) == 0) continue;
      uint8_t before = probe != nullptr ? *probe : 0;
      reinterpret_cast<OriginalEntityDrawCallback>(e->drawCallback)(e, entry.x, entry.y);
      if (probe != nullptr && *probe != before && hovers(e)) g_hoveredEntity = e;
    }
  }
  LeaveOriginalSurfaceLock();
}

const OriginalSpriteFrame* FirstCelFrame(const OriginalAnimationNode* step) {
  if (step == nullptr || AnimationChildCount(step) <= 0 || step->child == nullptr) return nullptr;
  auto* cel = static_cast<const OriginalAnimationNode*>(step->child);
  if ((cel->flags & kAnimationKindMask) != kAnimationKindCel || cel->childCount != 0) return nullptr;
  return static_cast<const OriginalSpriteFrame*>(cel->child);
}

// Scenery marked so lets the pointer through its opaque pixels; with
// nothing under the pointer a ship near its world point is hovered.
void SailingHoverRules() {
  OriginalEntity* e = g_hoveredEntity;
  if (e != nullptr && e->entityClass == kSceneryClass &&
      (reinterpret_cast<const OriginalSceneryEntity*>(e)->placementFlags & kSceneryPixelHover) != 0) {
    int32_t sx = 0, sy = 0;
    WorldToScreen(EntityX(e), EntityY(e), &sx, &sy);
    auto* step = static_cast<const OriginalAnimationNode*>(e->animation.stepNode);
    if (HitTestOriginalSpriteFrame(FirstCelFrame(step), g_pointerPositionX - sx, g_pointerPositionY - sy))
      g_hoveredEntity = nullptr;
  }
  if (g_hoveredEntity != nullptr) return;
  int32_t wx = 0, wy = 0;
  ScreenToWorld(g_pointerPositionX, g_pointerPositionY, &wx, &wy);
  g_hoveredEntity =
      FindNearestOriginalEntity(1u << 1 | 1u << kSceneryClass, wx, wy, kSailingHoverReach, kShipInPort);
}

}  // namespace

void RenderQueuedEntitiesToBackbuffer() {
  g_hoveredEntity = nullptr;
  if (og_ext_g_interactiveDrawQueue.count != 0) SortQueuedEntitiesForDraw(&og_ext_g_interactiveDrawQueue);
  DrawQueue(&og_ext_g_backgroundDrawQueue, true, SceneryHovers);
  DrawQueue(&og_ext_g_interactiveDrawQueue, false, ShipOrSceneryHovers);
  if (g_activeViewId == kViewSailing) SailingHoverRules();
}

OriginalEntity* FindNearestOriginalEntity(uint32_t classMask, int32_t x, int32_t y, uint32_t maximum,
                                          uint32_t excludedFlags) {
  OriginalEntity* best = nullptr;
  uint32_t bestDistance = maximum;
  auto* e = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  for (uint32_t i = 0; i < og_alias_g_activeEntityCount && e != nullptr;
       ++i, e = static_cast<OriginalEntity*>(e->ringNext)) {
    if ((e->classBit & classMask) == 0 || (e->flags & excludedFlags) != 0) continue;
    uint32_t d = ApproximatePointDistance(x, y, EntityX(e), EntityY(e));
    if (d < bestDistance) best = e, bestDistance = d;
  }
  return best;
}
