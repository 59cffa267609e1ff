// The gameplay tuning block: the constants of the whole game in one record of
// 32-bit layout (og_block_g_reloadTimingBase, read through its og_alias_g_
// fields), built from defaults and overlaid by "data/normal.dat".
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr uint32_t kTuningBlockBytes = sizeof(OriginalGameplayTuningBlock);
// Load units per store (the tuning block's defaults); jewels take no hold
// space.
constexpr uint32_t kCrewUnitCost = 200;
constexpr uint32_t kCannonUnitCost = 2048;
constexpr uint32_t kRowboatUnitCost = 4096;
constexpr float kCargoUnitsPerTon = 2048.0f;
constexpr uint8_t kCommodityJewels = 12;

// The ship types 0 to 5 (the rowing boat, 6, has no hold of its own).
inline constexpr uint32_t kShipTypeCount = 6;

// Stores the default of every field; alignment bytes and 0x34-0x5f become 0.
void InitializeOriginalGameplayTuningDefaults();
// The defaults, then the file's first min(length, 3,748) bytes over the
// block's first bytes whatever they hold. 1 when the file opened; a missing
// or short file is no error.
int LoadOriginalGameStartupDataFile(const char* path);

// The options' music switch (a field of the block): 1 when music is on.
int OriginalMusicEnabled();
// The tuning block's hold tons of the type (0 past type 5).
int32_t OriginalShipClassCapacityBase(uint32_t type);
