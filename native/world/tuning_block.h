// The gameplay tuning block: the constants of the whole game in one record of
// 32-bit layout (og_block_g_reloadTimingBase, read through its og_alias_g_
// fields), built from defaults and overlaid by "data/normal.dat".
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr uint32_t kTuningBlockBytes = sizeof(OriginalGameplayTuningBlock);

// Stores the default of every field; alignment bytes and 0x34-0x5f become 0.
void InitializeOriginalGameplayTuningDefaults();
// The defaults, then the file's first min(length, 3,748) bytes over the
// block's first bytes whatever they hold. 1 when the file opened; a missing
// or short file is no error.
int LoadOriginalGameStartupDataFile(const char* path);
