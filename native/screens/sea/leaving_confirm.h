// The shared "LeavingConfirm" panel's handler, which every screen builds
// into g_leavingConfirmRoot from its own layout: the question shown, "Yes"
// switches to the requested view, "No" goes back to the screen.
#pragma once

#include "gfx/ui_root_types.h"

void HandleOriginalLeavingConfirm0041c990(OriginalControlEvent* event);
