#include "hires/shadow_bitmap.h"

#include "gfx/bitmap.h"

int ShadowLoad8BitBmpSurface(const char* path, ShimSurface** slot, PALETTEENTRY* palette, int32_t* width,
                             int32_t* height) {
  return Load8BitBmpSurface(path, slot, palette, width, height);
}
