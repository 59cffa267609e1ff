// The trial view: id 0x100, the clock stopped, 60 frames a second, neither
// adviser movies nor saving. Its panels come with the trial screen; until
// then the view shows nothing.
#pragma once

#include <cstdint>

void InitializeOriginalTrialView(void* unused);
void UpdateOriginalTrialView(void* unused);
// The loading screen, every control root destroyed, the loyalty score
// updated, adviser movies allowed again.
void TeardownOriginalTrialView(void* unused);
