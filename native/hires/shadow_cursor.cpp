#include "hires/shadow_cursor.h"

#include "hires/classic_draws.h"

ShadowCursorBackup g_cursorBackup;

void ShadowDrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t keepSaved) {
  if (ShadowClassic().drawSoftwareCursor != nullptr) ShadowClassic().drawSoftwareCursor(surface, keepSaved);
}
