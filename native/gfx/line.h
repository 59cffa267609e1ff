// One-pixel lines in one colour, clipped to an inclusive rectangle:
// horizontal and vertical ones as colour fills, every other one stepped
// with Bresenham's algorithm in the locked surface.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// The colour is a palette index on 8-bit surfaces, else the pixel value (16
// bits take its low 16 bits, 24 bits its low three bytes, lowest first).
// A null surface draws nothing; a null clip is the whole surface.
void DrawOriginalSurfaceLine(ShimSurface* surface, const RECT* clip, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                             uint32_t colour);

// The stepped part on a locked description, at its bits per pixel (8, 16,
// 24 or 32; any other depth writes nothing). Draws max(H, V) pixels from
// the clipped start and leaves out the end point.
void StepOriginalSurfaceLine(const DDSURFACEDESC2* locked, const RECT* clip, int32_t x0, int32_t y0, int32_t x1,
                             int32_t y1, uint32_t colour);

// a x b / c in 64 bits, rounded to nearest, halves away from zero; -1 for c = 0.
int32_t OriginalMulDiv(int32_t a, int32_t b, int32_t c);
