// DirectDraw palettes: 256 entries, held by the game and by the surfaces
// they are attached to. Only the primary's own palette reaches the
// presenter.
#pragma once

#include "platform/ddraw_types.h"

extern const PaletteVtable g_paletteVtable;

// Device slot 5.
HRESULT DrawCreatePalette(DrawFace* face, DWORD flags, PALETTEENTRY* entries, ShimPalette** out, void* outer);
ULONG PaletteAddRef(ShimPalette* palette);
ULONG PaletteRelease(ShimPalette* palette);

// Hands the device's primary's own palette (or the grey ramp) to the
// presenter; DirectDraw lock held.
void PublishDevicePalette(ShimDrawDevice* device);
