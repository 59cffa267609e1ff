#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "shell/view.h"

void RequestOriginalViewWithFade(OriginalViewCallback* initializer) {
  g_pendingViewCallback = initializer;
  FillOriginalPaletteRange(g_targetPalette, 0, kPaletteEntryCount - 1, 0);
  StartOriginalPaletteTransition(kPaletteTransitionDivisor);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
}
