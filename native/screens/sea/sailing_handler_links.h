// Callees of the sailing screen's handlers whose owners are being built
// beside them; first versions until the sailing view's lifecycle and the
// encounter assessment land.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Sailing view: pauses the view for a modal panel (state 2 to 0, the screen
// root closed to the pointer); nothing in any other state.
void SuspendOriginalSailingUpdatesForModal();
// Sailing view: resumes after a modal panel (state 0 to 2, the screen root
// open to the pointer again); nothing in any other state.
void ResumeOriginalSailingUpdatesAfterModal();
