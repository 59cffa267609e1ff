#include "screens/port/repair_ship_preview.h"

#include "entity/heading.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/shadow_draw.h"
#include "screens/port/image_vars.h"
#include "ships/image_vars.h"
#include "ships/ship_visual.h"

namespace {

constexpr uint8_t kPreviewDirections = 64;
constexpr uint32_t kShipAnimationSlots = 7;

}  // namespace

void OriginalDrawRepairShipPreview004a1b50(OriginalControlNode*, const RECT* clip, const RECT* rectangle) {
  OriginalShip* ship = g_previewedShip;
  DirectDrawContext* context = g_uiRenderContext;
  if (ship == nullptr || rectangle == nullptr || context == nullptr || context->backBuffer == nullptr) return;
  // Mended: a type outside the bundles draws nothing.
  if (ship->shipType >= kShipAnimationSlots) return;
  AnimationBundle* bundle = g_shipAnimations[ship->shipType];
  if (bundle == nullptr || bundle->nodes == nullptr) return;
  AnimationInstance instance{};
  SelectAnimationDirection(&instance, bundle, QuantizeOriginalHeading(g_previewShipHeading, kPreviewDirections));
  auto* step = static_cast<const OriginalAnimationNode*>(instance.stepNode);
  if (step == nullptr || step->child == nullptr) return;
  int32_t x = (rectangle->left + rectangle->right) >> 1;
  int32_t y = ((rectangle->bottom - rectangle->top) >> 2) + ((rectangle->top + rectangle->bottom) >> 1);
  auto* cels = static_cast<const OriginalAnimationNode*>(step->child);
  for (int32_t i = 0; i < AnimationChildCount(step); ++i) {
    const OriginalAnimationNode* cel = cels + i;
    if ((cel->flags & kAnimationKindMask) != kAnimationKindCel) continue;
    const OriginalSpriteFrame* frame = OriginalShipPartFrame(ship, cel);
    if (frame != nullptr)
      ShadowDrawSpriteFrameToDirectDrawSurface(context->backBuffer, clip, frame, x + static_cast<int32_t>(cel->x),
                                               y + static_cast<int32_t>(cel->y));
  }
}
