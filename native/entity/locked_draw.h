// Lines and ellipse outlines in one palette index, straight into a surface
// the caller has already locked (the land units' selection ellipses and
// order lines, the town scene's object outlines). The clip rectangle's
// bounds are inclusive.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// Straight lines at 8, 16 or 32 bits per pixel, both ends drawn; sloped
// lines on 8-bit surfaces only, without the end point.
void DrawOriginalLockedLine(const DDSURFACEDESC2* surface, const RECT* clip, int32_t x0, int32_t y0, int32_t x1,
                            int32_t y1, uint32_t colour);
// 8-bit surfaces only.
void DrawOriginalLockedEllipse(const DDSURFACEDESC2* surface, const RECT* clip, int32_t cx, int32_t cy,
                               uint32_t radiusX, uint32_t radiusY, uint8_t colour);
