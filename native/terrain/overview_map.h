// The battle screen's 140 x 140 overview minimap: the map-bits polygons of
// the loaded chunks filled at one of three scales (g_overviewScale world
// units a pixel: 256, 512 or 1,024), one brush a terrain class, with a
// little colour noise, scrolled as the camera moves so that only the newly
// exposed strips are drawn. Rectangles here are inclusive on all sides.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

constexpr int32_t kOverviewPixels = 140;
constexpr uint8_t kOverviewBackground = 172;  // the class-12 brush's index
constexpr int32_t kOverviewBrushClasses = 17;

// Places the overview around the camera and brings its image up: the whole
// image when it is dirty or moved by more than its size, else the scroll
// and the exposed strips; a move below one overview pixel changes nothing.
// Runs under the surface lock.
void UpdateOriginalTerrainOverview();
// Fills both rectangles (the second may be null) with the background,
// then the terrain polygons into them. A failed device context leaves the
// background.
void DrawOriginalTerrainOverview(const RECT* rectangle, int32_t scaleIndex, const RECT* second);
// Clips the polygon's first pointCount drawn points to the rectangle into
// out (room for kMapBitsClipCapacity points); the number of points, 0 when
// a clip pass would outgrow its buffer.
int32_t ClipOriginalTerrainOverviewPolygon(const MapBitsPolygon* polygon, POINT* out, int32_t pointCount,
                                           const RECT* rectangle);
// The scale index (0, 1, 2) of g_overviewScale.
int32_t OriginalOverviewScaleIndex();
