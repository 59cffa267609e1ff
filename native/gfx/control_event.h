// Delivering an event to a root's handler.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// 1 when the root's handler was called: the root has one and the code is in
// its mask. Otherwise 0, and a close-box event the root does not take
// closes the root.
int DispatchOriginalControlEvent(OriginalUiRoot* root, OriginalControlNode* control, uint32_t code,
                                 uint32_t parameter);
