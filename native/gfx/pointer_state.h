// The pointer state machine: finds the root and control under the pointer
// and turns movement and buttons into the roots' events, runs the drags and
// the tooltip's timing. Called by the poll under the UI lock.
#pragma once

#include <cstdint>

// States of g_uiPointerState (kPointerHover is 1).
constexpr int32_t kPointerMovingRoot = 2;
constexpr int32_t kPointerResizingRoot = 3;
constexpr int32_t kPointerDraggingThumb = 4;
constexpr int32_t kPointerTrackingPress = 5;
constexpr int32_t kPointerDraggingSlider = 6;
constexpr int32_t kPointerWaitRelease = 7;

// A held control acts again after this many milliseconds.
constexpr uint32_t kPointerRepeatMs = 200;
// The tooltip opens after the pointer rested this long, and stays this long.
constexpr uint32_t kTooltipOpenDelayMs = 500;
constexpr uint32_t kTooltipShownMs = 4000;

void ProcessOriginalControlPointerEvents();
// Closes the tooltip root and empties its text.
void CloseOriginalTooltip();
