// The new-game transition: the pending view initializer that resets the
// world for a new career, builds the flagship from g_startupDefaults and
// enters the Caribbean map.
#pragma once

#include <cstdint>

constexpr int16_t kNewGameTrialDeadlineYear = 1624;
constexpr uint8_t kNewGameStateByte = 21;
constexpr int32_t kNewGameProvisioning = 15;
constexpr uint8_t kNewGameMorale = 100;
constexpr uint8_t kNoNationalFlag = 7;

// Stored in g_pendingViewCallback by the new game panel; the argument is not
// read. Without a flagship the start-up menu is entered again.
void InitializeOriginalNewGameTransition(void* unused);
