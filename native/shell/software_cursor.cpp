#include "shell/software_cursor.h"

#include "gfx/animation_bundle.h"
#include "gfx/image_vars.h"
#include "platform/view_transition.h"

void DrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t) {
  if (surface == nullptr) return;
  DirectDrawContext* context = g_uiRenderContext;
  // With no cursor selected the pixels under the pointer are neither saved
  // nor covered.
  if (context == nullptr || context->cursorCel == nullptr) return;
}

void SelectOriginalCursor(uint32_t index) {
  ViewTransitionLockInput();
  DirectDrawContext* context = g_uiRenderContext;
  AnimationBundle* bundle = context != nullptr ? context->cursorAnimations : nullptr;
  if (bundle != nullptr) {
    OriginalAnimationNode* animation =
        index > 0 && index < bundle->animationCount && bundle->nodes != nullptr ? bundle->nodes + index : nullptr;
    context->cursorCel =
        animation != nullptr && AnimationChildCount(animation) > 0 ? AnimationLink(animation->child) : nullptr;
  }
  ViewTransitionUnlockInput();
}
