// What the aftermath's views share: the static views' entry (the trial
// view).
#pragma once

#include <cstdint>

#include "shell/view.h"

// The view's callbacks (restore: nothing to rebuild), id, the clock stopped,
// 60 frames a second, neither adviser movies nor saving, and the fade to black.
void EnterOriginalStaticView(uint32_t viewId, OriginalViewCallback* update, OriginalViewCallback* teardown);
