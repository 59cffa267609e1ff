// The per-ship-type tables (types 0 to 5) the start-up load derives from the
// gameplay tuning block: hold capacity, and the sailor and marine crew
// bounds (the two byte tables of each pair serve ship fields 0x498 and
// 0x4A0 and hold the same values).
#pragma once

#include <cstdint>

#include "world/tuning_block.h"

// Fills the tables from the tuning block as it stands.
void InitializeOriginalShipTypeTables();
