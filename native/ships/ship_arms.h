// Small arms aboard.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Muskets, pistols and grenades with their load; each returns the new count.
uint32_t AddOriginalShipCount488(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipCount48c(OriginalShip* ship, uint32_t count);
uint32_t AddOriginalShipCount490(OriginalShip* ship, uint32_t count);
