// The press actions of the reserved frame, scrollbar and slider controls:
// starting to move or resize a root, scrolling a root's client area or a
// scroll container, starting thumb and slider drags, and stepping sliders.
// Every other control's press goes to its root's handler.
#pragma once

#include <cstdint>

#include "gfx/slider.h"
#include "gfx/ui_root_types.h"

constexpr int32_t kControlIdResizeFirst = -8;  // -1 to -8: the resize handles
constexpr int32_t kControlIdResizeLast = -1;
constexpr int32_t kControlIdUpArrow = -11;
constexpr int32_t kControlIdVerticalTrack = -12;
constexpr int32_t kControlIdVerticalThumb = -13;
constexpr int32_t kControlIdDownArrow = -14;
constexpr int32_t kControlIdLeftArrow = -15;
constexpr int32_t kControlIdHorizontalTrack = -16;
constexpr int32_t kControlIdHorizontalThumb = -17;
constexpr int32_t kControlIdRightArrow = -18;

// A scroll arrow's step in pixels.
constexpr int32_t kScrollArrowStep = 20;

void HandleOriginalReservedControl(OriginalUiRoot* root, OriginalControlNode* node);
void ReleaseOriginalControlInteraction(OriginalUiRoot* root, OriginalControlNode* node);
void BeginOriginalRootResize(OriginalUiRoot* root, OriginalControlNode* handle);
void BeginOriginalRootMove(OriginalUiRoot* root);
void ScrollOriginalControl(OriginalUiRoot* root, OriginalControlNode* node, uint8_t forward, uint8_t vertical,
                           int32_t step);
void UpdateOriginalNodeScrollThumb(OriginalControlNode* container);
void BeginOriginalSliderDrag(OriginalControlNode* thumb);

// Scrolls by one page toward the pointer (tracks -12 and -16).
void PageOriginalScrollTrack(OriginalUiRoot* root, OriginalControlNode* track);
// Starts dragging a scrollbar thumb (-13 or -17).
void BeginOriginalThumbDrag(OriginalControlNode* thumb);
// Steps a slider by one toward the pointer (tracks -35 and -37).
void StepOriginalSlider(OriginalControlNode* track);

// The slider of a track or thumb (its parent node), or null.
OriginalControlNode* OriginalSliderOf(OriginalControlNode* part);
// Places the slider's thumb for its value.
void PlaceOriginalSliderThumb(OriginalControlNode* slider);
