// The translucency table: entry [a x 256 + b] is the palette index nearest
// to the average of colours a and b. Translucent fills and the loading
// screen's box draw through it. Cached as "data/trans.dat": 65,536 raw
// bytes, no header.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr uint32_t kTranslucencyTableBytes = 256 * 256;

// A new game allocation of the table for the 256-entry palette; all zeros
// for a null palette. Null when memory is exhausted.
uint8_t* BuildAveragePaletteLookupTable(const PALETTEENTRY* palette);
// Frees the previous table, loads the file or builds and writes it, and
// stores the table in g_transparencyRemapTable and the display context.
void LoadOrBuildTransparencyLookupTable(const char* path, const PALETTEENTRY* palette);
