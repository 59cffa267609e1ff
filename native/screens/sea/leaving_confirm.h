// The shared "LeavingConfirm" panel's handler, which every screen builds
// into g_leavingConfirmRoot from its own layout: the question shown, "Yes"
// switches to the requested view, "No" goes back to the screen.
#pragma once

#include "gfx/ui_root_types.h"

void HandleOriginalLeavingConfirm0041c990(OriginalControlEvent* event);

// The victory screen's panel lock, which the wiring registers: while the
// confirmation is open over that screen its panels are out of reach.
struct LeavingConfirmationPanelLock {
  void (*suspend)();
  void (*resume)();
};
void SetOriginalLeavingConfirmationPanelLock(LeavingConfirmationPanelLock lock);
