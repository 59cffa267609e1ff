// One-pixel circle and ellipse outlines in a palette index (midpoint
// algorithm), clipped to an inclusive rectangle.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// Locks the surface inside the surface lock; nothing when the lock fails.
void DrawPaletteCircleOutline(ShimSurface* surface, const RECT* clip, int32_t cx, int32_t cy, int32_t radius,
                              uint8_t colour);
// Into a locked 8-bit buffer; a null clip is the whole buffer, and the clip
// is always cut to the buffer's size.
void DrawPaletteCircleToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, int32_t cx, int32_t cy,
                                     int32_t radius, uint8_t colour);
// An ellipse outline by the same tracer; the radii are unsigned.
void DrawPaletteEllipseToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, int32_t cx, int32_t cy,
                                      uint32_t radiusX, uint32_t radiusY, uint8_t colour);
// The eight symmetric points of one step, rows top to bottom.
void DrawPaletteCircleOctants(const DDSURFACEDESC2* locked, const RECT* clip, int32_t cx, int32_t cy, int32_t x,
                              int32_t y, uint8_t colour);
