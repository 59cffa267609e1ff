// The overlay renderer's wrapper of the software cursor. With the renderer
// off (always, in this edition) it only draws the game's cursor.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

void ShadowDrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t keepSaved);
