// The town building surface: every town object's outline polygons, turned
// to the object's heading and filled into the 640 x 640 byte map of what
// covers the ground, and what the same polygons give each building: its
// box, spots, centre and anchor, its wall extents, its links to the wall
// pieces beside it and its outlines on the battle overview map.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

// Polygon kinds; each is filled with its own value as spatial class.
constexpr uint16_t kTownNonePolygon = 0;  // never drawn, only erased
constexpr uint16_t kTownSpotPolygon = 63;
constexpr uint16_t kTownOutlinePolygon = 79;
constexpr uint16_t kTownWallPolygon = 87;
constexpr uint16_t kTownCentrePolygon = 92;
constexpr uint16_t kTownAnchorPolygon = 107;
constexpr uint16_t kTownBlockPolygon = 133;

// The scene's set-up: the surface origin (the town's icon position less
// 40,960), every building of the active ring stamped with its feature
// points (a powder barrel becomes a live barrel and is released), every
// decoration stamped, then the wall links.
void SetupOriginalTownObjectSurfaces();

// The heading byte a building's polygons turn by.
uint8_t SelectOriginalTownPolygonHeading(const OriginalBuilding* building);

// Fills a building's polygons around the place and records its box, spots,
// centre and anchor. A kind or nation without an outline stamps nothing.
void StampOriginalTownObjectPolygons(ShimSurface* surface, OriginalBuilding* building, int32_t placeX, int32_t placeY);
// Fills a decoration's polygons, unturned, around its world point.
void StampOriginalTownDecorationPolygons(ShimSurface* surface, const OriginalTownDecoration* decoration, int32_t x,
                                         int32_t y);
// The spots, centre and anchor from the midpoints of the turned polygons.
void ExtractOriginalTownObjectFeaturePositions(OriginalBuilding* building, int32_t placeX, int32_t placeY);
// Fills every polygon of the building, kind 0 included, with the erase
// colour, which leaves class 92 where it stood.
void EraseOriginalTownObjectPolygons(ShimSurface* surface, OriginalBuilding* building, int32_t placeX, int32_t placeY);
// A powder barrel becomes a live barrel in its place and leaves the
// surface; the caller releases the building.
void EraseOriginalBuildingWithEffect(OriginalBuilding* building);
// Stamps the building's polygons again at its place.
void RefreshOriginalLinkedTownObjectSurface(OriginalBuilding* building);

// The leftmost and rightmost points of the turned wall polygons, which the
// painter's order sorts buildings by.
void UpdateOriginalBuildingPolygonExtents(OriginalBuilding* building);

// Links every wall piece to the turret or wall its frame code's probes
// reach, 1,500 world units away.
void LinkOriginalTownBuildingNeighbors();

// Draws the building's outline and wall polygons around the overview point
// into the locked overview buffer, inside the clip (inclusive).
void DrawOriginalTownObjectPolygonOutlines(const OriginalBuilding* building, int32_t overviewX, int32_t overviewY,
                                           const DDSURFACEDESC2* buffer, const RECT* clip);

// Shared by the surface's files.
struct TownSurfacePoint {
  int32_t x;
  int32_t y;
};
// The outline of a kind in a nation slot, or null when there is none or it
// has no polygons.
const MapBitsChunk* TownSurfaceOutline(int32_t kind, uint32_t slot);
// A polygon's points, or null when it has none or more than a fill takes.
const TownSurfacePoint* TownSurfacePolygonPoints(const MapBitsPolygon& polygon);
// A polygon point less the outline's centre (right / 2, bottom / 2), drop
// added to y, with 32-bit wrapping.
TownSurfacePoint CentreTownSurfacePoint(TownSurfacePoint point, const MapBitsChunk* chunk, int32_t drop);
// The point turned by the heading byte through the Q15 sine table, with the
// game's 32-bit products and arithmetic shifts.
TownSurfacePoint TurnTownSurfacePoint(int32_t x, int32_t y, uint8_t heading);
