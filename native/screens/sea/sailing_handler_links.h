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
// Encounter assessment: adds the signed bytes to the ship's stance statistics
// 7 and 8, each saturating at 0 and 255.
void AdjustOriginalShipStateBytePair(OriginalShip* ship, int32_t first, int32_t second);
