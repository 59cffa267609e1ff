// The game's software cursor, drawn straight onto the primary surface by the
// pointer worker after every poll that moved the pointer.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// Cursor animations of the cursor bundle.
constexpr uint32_t kCursorNone = 0;
constexpr uint32_t kCursorBusy = 3;
constexpr uint32_t kCursorNormal = 8;

// Nothing without a surface. Until the cursor selection of the game shell
// exists no cursor is ever selected, so there is nothing to save or draw.
void DrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t keepSaved);
// Under the UI lock: with a display context and its cursor animations, the
// cursor becomes the first step of that animation when 0 < index < the
// animation count, else none. Without the animations nothing changes.
void SelectOriginalCursor(uint32_t index);
