// The game's software cursor, drawn straight onto the primary surface by the
// pointer worker after every poll that moved the pointer.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// Nothing without a surface. Until the cursor selection of the game shell
// exists no cursor is ever selected, so there is nothing to save or draw.
void DrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t keepSaved);
