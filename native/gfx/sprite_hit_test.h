// Per-pixel tests of sprite frames and surfaces, for the toolkit's hit test.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

// Whether the frame's pixel at (x, y) from its top-left corner is opaque:
// an atlas pixel other than 0 and 255, or a point inside a literal run of
// an RLE frame's row y. A null frame or a point outside it gives 0.
int HitTestOriginalSpriteFrame(const OriginalSpriteFrame* frame, int32_t x, int32_t y);
// The byte at (x, y), read under the surface lock; 0 outside the surface,
// for a null surface or when the lock fails.
uint8_t ReadOriginalSurfacePixel(ShimSurface* surface, int32_t x, int32_t y);
// The byte at y x pitch + x of a locked description; 0 when x or y, taken
// as unsigned, is not below the width or height.
uint8_t ReadOriginalLockedPixel(const DDSURFACEDESC2* locked, int32_t x, int32_t y);
