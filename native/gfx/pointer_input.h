// The pointer's poll of the mouse device: the position moved by twice the
// reported motion inside the pointer bounds, the held buttons with their
// drag marks, and the edges of this poll.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// g_pointerButtons.
constexpr uint8_t kPointerLeftHeld = 0x1;
constexpr uint8_t kPointerRightHeld = 0x2;
constexpr uint8_t kPointerLeftDragged = 0x10;
constexpr uint8_t kPointerRightDragged = 0x20;
// g_pointerEdges.
constexpr uint8_t kPointerEdgeLeftPress = 0x1;
constexpr uint8_t kPointerEdgeRightPress = 0x2;
constexpr uint8_t kPointerEdgeLeftRelease = 0x4;
constexpr uint8_t kPointerEdgeRightRelease = 0x8;
constexpr uint8_t kPointerEdgeLeftDragRelease = 0x40;
constexpr uint8_t kPointerEdgeRightDragRelease = 0x80;

// How far the pointer may stray from a press point before the press is a drag.
constexpr int32_t kPointerDragSlack = 15;

// One poll under the UI lock; 1 when the pointer position changed.
int PollOriginalPointerInput();

// Null: the whole display.
void SetOriginalPointerBounds(const RECT* bounds);
void SetOriginalPointerBoundsEdges(int32_t left, int32_t top, int32_t right, int32_t bottom);
void GetOriginalPointerBounds(RECT* bounds);
// Without clamping and without the lock: the next poll clamps.
void SetOriginalPointerPosition(int32_t x, int32_t y);

// Clears the held buttons and the edges; the view transitions run it at
// their start once InstallPointerTransitionReset registered it.
void ResetOriginalPointerButtons();
void InstallPointerTransitionReset();
