// A surface's links and settings: Flip, the attached back buffer, colour
// keys, the attached palette, its interfaces.
#pragma once

#include "platform/ddraw_types.h"

HRESULT SurfaceQueryInterface(ShimSurface* s, const GUID* iid, void** out);
HRESULT SurfaceFlip(ShimSurface* s, ShimSurface* target, DWORD flags);
HRESULT SurfaceGetAttachedSurface(ShimSurface* s, DDSCAPS2* caps, ShimSurface** out);
HRESULT SurfaceSetColorKey(ShimSurface* s, DWORD flags, DDCOLORKEY* key);
HRESULT SurfaceGetColorKey(ShimSurface* s, DWORD flags, DDCOLORKEY* out);
HRESULT SurfaceSetPalette(ShimSurface* s, ShimPalette* palette);
HRESULT SurfaceGetPalette(ShimSurface* s, ShimPalette** out);
HRESULT SurfaceGetDDInterface(ShimSurface* s, void** out);
