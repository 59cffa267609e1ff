#include "shell/software_cursor.h"

#include "gfx/image_vars.h"

void DrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t) {
  if (surface == nullptr) return;
  DirectDrawContext* context = g_uiRenderContext;
  // With no cursor selected the pixels under the pointer are neither saved
  // nor covered.
  if (context == nullptr || context->cursorCel == nullptr) return;
}
