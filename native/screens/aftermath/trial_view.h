// The trial view: id 0x100, the clock stopped, 60 frames a second, neither
// adviser movies nor saving. Its panels come with the trial screen; until
// then the view shows nothing.
#pragma once

#include <cstdint>

// g_trialArrivalReason: -1 none; the trial keeps the fleet for 1, 3 and 4.
constexpr int32_t kTrialNone = -1;
constexpr int32_t kTrialCaptured = 2;
constexpr int32_t kTrialArrestedInPort = 4;

void InitializeOriginalTrialView(void* unused);
void UpdateOriginalTrialView(void* unused);
// The loading screen, every control root destroyed, the loyalty score
// updated, adviser movies allowed again.
void TeardownOriginalTrialView(void* unused);
