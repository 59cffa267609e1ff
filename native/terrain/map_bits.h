// The map-bits vector chunks: the world's land and sea as polygons, one
// ".VF" file per 8,192,000-unit chunk and, where the coast changed, per
// chunk and year. The four chunks around the terrain window are kept in
// g_mapBitsChunk, transformed into a terrain source surface's pixels and
// filled into it. The file layout is told in map_bits.cpp.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

constexpr int32_t kMapChunkUnits = 8192000;
constexpr int32_t kMapChunkColumns = 30;
constexpr int32_t kWorldUnitsWide = 245760000;
constexpr int32_t kWorldUnitsHigh = 163840000;
// A polygon is clipped in buffers of this many points; one whose clipped
// outline holds more than kMapBitsDrawLimit points is not drawn.
constexpr int32_t kMapBitsClipCapacity = 16384;
constexpr int32_t kMapBitsDrawLimit = 16284;
// The most points a chunk file may hold in all: a sane bound on the point
// block a file can ask for (16 bytes a point).
constexpr int64_t kMapBitsMaxPoints = 4194304;

// A point of a polygon, in world units or in a target's pixels.
struct MapBitsPoint {
  int32_t x;
  int32_t y;
};

// Loads a ".VF" file into an empty chunk; with snap set, moves the source
// points of every polygon that is not battle-only onto the centre lines of
// the sailing cells. 1 when the file was read; a file that is missing, of
// another magic or refused leaves the chunk as it was (refusals are logged).
int LoadMapBitsVectorFile(const char* path, MapBitsChunk* chunk, int snap);
// Frees the chunk's point block and polygons: count 0, no polygons.
void ReleaseMapBitsChunk(MapBitsChunk* chunk);
// The source point snapped onto a sailing cell's centre line.
int32_t SnapMapBitsCoordinate(int32_t value);

// Drawn points for the battle source (256 units a pixel on a 4-pixel grid)
// or the sailing source (2,560 units a pixel, moved to the nearest multiple
// of 16), the surface's top-left at the world point; bounds recomputed.
void TransformMapBitsForMode1(MapBitsChunk* chunk, int32_t originX, int32_t originY);
void TransformMapBitsForSailing(MapBitsChunk* chunk, int32_t originX, int32_t originY);
// The outcode of a point against edge 0 (right, 0x100), 1 (bottom, 0x1),
// 2 (left, 0x1000) or 3 (top, 0x10); the union of all four for any other
// edge. Border points are inside.
uint32_t MapBitsPointClipCode(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              int32_t edge);
// Clips the first pointCount drawn points of the polygon against the
// rectangle into out (room for kMapBitsClipCapacity points); the number of
// points written, or -1 when a pass would overflow a buffer.
int32_t ClipMapBitsPolygon(const MapBitsPolygon* polygon, POINT* out, int32_t pointCount, int32_t left, int32_t top,
                           int32_t right, int32_t bottom);
// Fills the chunk's polygons that meet the rectangle into the DC: every
// polygon in battle mode with g_gdiBaseColors, the others through the
// caller's colours in sailing mode.
void DrawMapBitsChunk(HDC dc, const MapBitsChunk* chunk, int32_t left, int32_t top, int32_t right, int32_t bottom,
                      int battleMode, const uint32_t* colours);

// Makes the four slots hold the 2 x 2 chunks whose top-left chunk holds the
// world point, each in the revision of the current year; slots that keep
// their id keep their polygons.
void LoadMapBitChunksAroundPoint(int32_t x, int32_t y);
// Transforms the loaded chunks for the mode (1 battle, else sailing) and
// fills those that meet the clip rectangle into the surface, under the
// surface lock. The caller unlocks the surface around the call.
void DrawLoadedMapBitsToSurface(ShimSurface* surface, const RECT* clipRect, int32_t mode, int32_t originX,
                                int32_t originY, const uint32_t* colours);
