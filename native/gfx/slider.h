// Sliders: a control turned into a track and a thumb that pick a whole
// number. The value word holds the value, payload 2 the count of positions,
// payload 3 the minimum (low 16 bits) and maximum (high 16 bits).
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr int32_t kControlIdSliderTrackX = -35;
constexpr int32_t kControlIdSliderThumbX = -36;
constexpr int32_t kControlIdSliderTrackY = -37;
constexpr int32_t kControlIdSliderThumbY = -38;

int BuildOriginalSliderChildren(OriginalControlNode* slider);
// control may be the slider or one of its parts.
void SetOriginalSliderRange(OriginalControlNode* control, uint32_t count, uint32_t value, int16_t minimum,
                            int16_t maximum);
void UpdateOriginalSliderThumb(OriginalControlNode* control);
