// The overlay renderer's wrapper of the 8-bit bitmap loader. With the
// renderer off (always, in this edition) it only calls the toolkit's loader.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

int ShadowLoad8BitBmpSurface(const char* path, ShimSurface** slot, PALETTEENTRY* palette, int32_t* width,
                             int32_t* height);
