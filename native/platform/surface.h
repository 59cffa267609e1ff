// DirectDraw surfaces: the primary with its one attached back buffer and
// any number of off-screen surfaces, all 8-bit, their pixels in a section
// the game sees below 4 GB and the memory DC sees through a second view.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

extern const SurfaceVtable g_surfaceVtable;

// Device slot 6.
HRESULT DrawCreateSurface(DrawFace* face, DDSURFACEDESC2* desc, ShimSurface** out, void* outer);

ULONG SurfaceAddRef(ShimSurface* surface);
ULONG SurfaceRelease(ShimSurface* surface);

// The object when it is a live surface, else null.
ShimSurface* AsSurface(void* object);
// 1 with the facts of a surface that has pixels; 0 (outputs untouched) else.
int ShimSurfaceInfo(void* object, uint8_t** pixels, int32_t* pitch, int32_t* width, int32_t* height);

// The smallest multiple of 4 not below the width.
int32_t PitchFor(int32_t width);
int IsPrimary(const ShimSurface* surface);
void MarkDirtyIfPrimary(const ShimSurface* surface);
// Its own palette, else its device's primary's, else null.
ShimPalette* EffectivePalette(const ShimSurface* surface);
