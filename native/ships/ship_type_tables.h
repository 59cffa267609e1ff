// The per-ship-type tables (types 0 to 5) the start-up load derives from the
// gameplay tuning block: hold capacity, and the sailor and marine crew
// bounds (the two byte tables of each pair serve ship fields 0x498 and
// 0x4A0 and hold the same values).
#pragma once

#include <cstdint>

inline constexpr uint32_t kShipTypeCount = 6;

// Fills the tables from the tuning block as it stands.
void InitializeOriginalShipTypeTables();
// The tuning block's hold tons of the type (0 past type 5).
int32_t OriginalShipClassCapacityBase(uint32_t type);
