// The player's flagship of a new career, built from the new-game record
// (g_startupDefaults: start town at 2, flagship name at 67, class at 131).
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kStartupStartTownOffset = 2;
constexpr uint32_t kStartupFlagshipNameOffset = 67;
constexpr uint32_t kStartupFlagshipClassOffset = 131;
constexpr uint32_t kStartingOfficers = 3;

// Releases a living flagship, creates the new one with three officers and
// the tuning block's gold, shot, cannons and crew, in port at the start
// town. Returns 1; when the pool is exhausted there is no flagship.
int32_t InitializeOriginalNewGameStartingShip(const uint8_t* record);
// Releases the flagship while it lives; each release hands the flagship
// to the next ship of the fleet, so the whole fleet goes.
void ReleaseOriginalPlayerFleet();
// A new officer aboard the ship: surname, first name, five skills 5 to 9
// and the portrait drawPortrait gives, drawn in that order; nothing aboard
// when no unit can be made.
void AddOriginalNewOfficer(OriginalShip* ship, uint8_t (*drawPortrait)());
// A new flagship at its berth: full rate, its fleet in port, shown on the
// map, waiting, and its state refreshed.
void BerthOriginalNewFlagship(OriginalShip* ship);