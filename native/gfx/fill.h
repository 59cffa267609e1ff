// Rectangle fills in a palette index: solid through the surface's colour
// fill, and translucent through the 256 x 256 blend table. Rectangles and
// clips are inclusive on all four sides.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// Intersects with the clip (when given), makes right and bottom exclusive
// and hands the rectangle to the colour fill, even when it came out empty.
void FillOriginalSurfaceRectangle(ShimSurface* surface, const RECT* clip, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, uint8_t colour);
// Each pixel d inside rectangle, clip and surface becomes
// table[colour x 256 + d], exactly once. A null table draws nothing; a
// null clip is the whole surface.
void CompositeOriginalSurfaceRectangle(ShimSurface* surface, const RECT* clip, int32_t left, int32_t top,
                                       int32_t right, int32_t bottom, uint8_t colour, const uint8_t* table);
// One row of n pixels of the translucent rectangle.
void CompositeOriginalRow(uint8_t* row, int64_t n, const uint8_t* blendRow);
