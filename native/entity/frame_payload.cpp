#include "entity/entity.h"
#include "entity/entity_render.h"
#include "gfx/draw_state.h"
#include "gfx/shadow_draw.h"
#include "shell/image_vars.h"

void DrawOriginalEntityFramePayload(OriginalEntity* entity, int32_t x, int32_t y) {
  auto* frame = static_cast<const OriginalSpriteFrame*>(entity->animation.stepNode);
  if (frame == nullptr) return;
  // Kept: unsigned halving, as the game centres every frame.
  ShadowDrawSpriteFrameToDirectDrawSurface(g_backBufferSurface, &g_drawClipRect, frame,
                                           x - static_cast<int32_t>(frame->width >> 1),
                                           y - static_cast<int32_t>(frame->height >> 1));
}
