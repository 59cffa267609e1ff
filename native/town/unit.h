// Land units: every person and gun of the town scene and every officer or
// prisoner aboard a ship is a class-4 entity.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/town_records.h"

constexpr uint32_t kUnitTypeCount = 21;
constexpr uint32_t kUnitVariantTableSize = 256;

// The label of each unit type (empty for types the pointer never names).
extern const char* const g_unitTypeNames[kUnitTypeCount];

// A unit of the type and weapon variant at the point, named (cut to 63
// characters) or not; null for a pair g_validUnitVariants does not admit or
// when no record can be had.
OriginalUnit* CreateOriginalUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                 uint8_t allegiance, const char* name);
// The same from a recruit profile (its name and eight attribute bytes).
OriginalUnit* CreateOriginalUnitFromProfile(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                            uint8_t allegiance, const void* profile);
