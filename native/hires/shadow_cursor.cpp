#include "hires/shadow_cursor.h"

#include "shell/software_cursor.h"

void ShadowDrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t keepSaved) {
  DrawOriginalSoftwareCursor(surface, keepSaved);
}
