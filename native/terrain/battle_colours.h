// The built-in battle colour table the battle and sailing palettes start
// from, and the battle palette made of it.
#pragma once

#include "platform/ddraw_types.h"

constexpr int32_t kHardcodedColourCount = 144;

// Fills entries 0 to 143 of g_gdiBaseColors (0x00BBGGRR) and clears the rest.
void InitializeHardcodedColorTable();
// Makes g_terrainPalette of the 256 entries of g_gdiBaseColors, replacing
// the previous one, and attaches it to the surface; 1 on success.
int BuildAndAttachHardcodedPalette(ShimSurface* surface);
