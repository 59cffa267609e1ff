// Copies into a surface: the colour fill of Blt and BltFast with or
// without the source's colour key. Neither clips a copy: one that does not
// fit fails whole.
#pragma once

#include "platform/ddraw_types.h"

HRESULT SurfaceBlt(ShimSurface* s, RECT* rect, ShimSurface* source, RECT* sourceRect, DWORD flags, DDBLTFX* fx);
HRESULT SurfaceBltFast(ShimSurface* s, DWORD x, DWORD y, ShimSurface* source, RECT* sourceRect, DWORD flags);

// One row of w bytes; with a key, bytes in [low, high] leave the
// destination unchanged. Overlapping rows are read as they were before the
// copy began.
void CopyRow(uint8_t* destination, const uint8_t* source, uint32_t w, int keyed, uint32_t low, uint32_t high);
