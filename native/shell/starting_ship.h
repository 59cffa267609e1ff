// The player's flagship of a new career, built from the new-game record
// (g_startupDefaults: start town at 2, flagship name at 67, class at 131).
#pragma once

#include <cstdint>

constexpr uint32_t kStartupStartTownOffset = 2;
constexpr uint32_t kStartupFlagshipNameOffset = 67;
constexpr uint32_t kStartupFlagshipClassOffset = 131;
constexpr uint32_t kStartingOfficers = 3;

// Releases a living flagship, creates the new one with three officers and
// the tuning block's gold, shot, cannons and crew, in port at the start
// town. Returns 1; when the pool is exhausted there is no flagship.
int32_t InitializeOriginalNewGameStartingShip(const uint8_t* record);
// The portrait of a new officer: 0 when no portraits are loaded.
uint8_t PickOriginalOfficerPortrait();
