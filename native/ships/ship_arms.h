// Small arms aboard and the mission unit a chest hands over.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Muskets, pistols and grenades with their load; each returns the new count.
uint32_t AddOriginalShipCount488(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipCount48c(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipCount490(OriginalShip* ship, uint32_t count);
// Puts the unit aboard the flagship as the mission's unit. First version:
// the follow-up panel does not exist yet, so the unit only joins the roster.
void AssignOriginalSelectedUnitToShipRoster(OriginalMissionRecord* mission, OriginalUnit* unit);
