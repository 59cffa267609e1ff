// The effects' draw callbacks.
#include <initializer_list>

#include "entity/effects.h"
#include "gfx/animation_draw.h"
#include "gfx/display_context.h"
#include "gfx/draw_state.h"
#include "runtime/random.h"
#include "shell/image_vars.h"

const uint8_t kFourPixelEffectRamp[9] = {185, 200, 205, 202, 198, 193, 187, 180, 176};

namespace {

const OriginalAnimationNode* CurrentStep(const OriginalEntity* e) {
  return static_cast<const OriginalAnimationNode*>(e->animation.stepNode);
}

}  // namespace

void CompositeOriginalAmbientShipEffect(OriginalEntity* e, int32_t x, int32_t y) {
  const OriginalAnimationNode* step = CurrentStep(e);
  if (step == nullptr) return;
  CompositeAnimationStepCels(&g_drawSurfaceDesc, &g_drawClipRect, step, x, y, g_transparencyRemapTable);
}

void DrawOriginalEffectCelsWithoutRemap(OriginalEntity* e, int32_t x, int32_t y) {
  const OriginalAnimationNode* step = CurrentStep(e);
  if (step == nullptr) return;
  DrawAnimationStepCels(&g_drawSurfaceDesc, &g_drawClipRect, step, x, y, nullptr);
}

void DrawOriginalFourPixelEffect(OriginalEntity* e, int32_t x, int32_t y) {
  // Mended: a speed word beyond the ramp draws nothing rather than reading
  // past the table.
  if (e->speed >= sizeof kFourPixelEffectRamp) return;
  ShimSurface* back = g_backBufferSurface;
  if (back == nullptr) return;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 d{};
  d.dwSize = sizeof d;
  if (back->table->Lock(back, nullptr, &d, 0x801, nullptr) == S_OK) {
    if (static_cast<uint32_t>(x) < d.dwWidth - 2 && static_cast<uint32_t>(y) < d.dwHeight - 2) {
      auto* pixels = static_cast<uint8_t*>(d.lpSurface);
      uint8_t colour = kFourPixelEffectRamp[e->speed];
      for (int32_t row : {y, y, y + 1, y + 1})
        pixels[static_cast<int64_t>(row) * d.lPitch + x + (OriginalRand() & 1)] = colour;
    }
    back->table->Unlock(back, nullptr);
  }
  LeaveOriginalSurfaceLock();
}
