// Searches and walks over a navigation node set, the open-water tests of a
// straight leg (the world map grid, the sailing view's terrain surface) and
// the trims that make a node route start and end with its longest open
// legs. Node 0 of a set is a placeholder: it is never found (0 means none).
#pragma once

#include <cstdint>

#include "entity/painter_order.h"
#include "runtime/records.h"

struct DDSURFACEDESC2;

constexpr uint32_t kRouteBufferLength = 1024;
constexpr uint32_t kNoRoute = 0xFFFFFFFF;
// Terrain classes a ship cannot sail through: 0 to 5 and 7 to 10.
constexpr uint32_t kShipBlockingClasses = 0x7BF;

// Headings are measured on world coordinates shifted right by 4.
uint8_t OriginalNavigationHeading(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
// 1 when the heading lies in the cone: (h - (centre - halfWidth)) mod 256 <
// (2 x halfWidth) mod 256, so a half-width of 128 holds nothing.
int OriginalHeadingInCone(uint8_t heading, uint8_t centre, uint8_t halfWidth);

// The nearest node whose heading toward (x, y) lies in the cone; a node
// outside the cone nearer than 1024 is taken at once (distance 0). Without
// candidates 0 and 0xFFFFFFFF.
uint32_t FindOriginalNavigationNodeInHeadingRange(const OriginalNavigationNode* nodes, uint32_t count, int32_t x,
                                                  int32_t y, uint8_t heading, uint8_t halfWidth, uint32_t* distance);
// The nearest node reachable from `from` in the next-hop matrix (or from
// itself); 0 and 0x7FFFFFFF when none.
uint32_t LocateOriginalNearestVisibleNavigationNode(const OriginalNavigationNode* nodes, uint32_t count,
                                                    const uint16_t* matrix, int32_t x, int32_t y, uint32_t from,
                                                    uint32_t* distance);
int QueryOriginalGridCellNonZero(const uint16_t* matrix, uint32_t row, uint32_t width, uint32_t column);

// The route from `from` to `to`, start first: its length, or kNoRoute when
// the maximum is reached or the data give no way.
uint32_t BuildOriginalNavigationNodeRoute(const OriginalNavigationNode* nodes, uint32_t count, uint32_t from,
                                          uint32_t to, uint32_t* route, uint32_t maximum);
uint32_t BuildOriginalNextHopTableRoute(const OriginalNavigationNode* nodes, uint32_t width, const uint16_t* matrix,
                                        uint32_t from, uint32_t to, uint32_t* route, uint32_t maximum);

// 1 when the leg's grid cells touch water in one unbroken run (it may start
// and end on land).
int QueryOriginalWorldNavigationSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// 1 when the probe point (scaled by g_mapTileScale) is open on the surface.
int QueryOriginalNavigationSurfaceCellPassable(const DDSURFACEDESC2* surface, int32_t px, int32_t py,
                                               uint32_t classMask);
// 1 when open; 0 when blocked, with a set to the first blocked sample and,
// when the leg opens again before b, b to the first open sample after it.
int ProbeOriginalNavigationSurfaceSegment(const DDSURFACEDESC2* surface, OriginalPoint* a, OriginalPoint* b,
                                          uint32_t classMask, int32_t step);

// The trims: the new length (0 when the straight leg is open for the two
// that test it).
uint32_t TrimOriginalWorldNavigationRoute(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t* route, uint32_t n);
uint32_t TrimOriginalSurfaceNavigationRoute(const DDSURFACEDESC2* surface, int32_t x1, int32_t y1, int32_t x2,
                                            int32_t y2, uint32_t* route, uint32_t n, uint32_t classMask, int32_t step);
uint32_t TrimOriginalNavigationRoute(const OriginalNavigationNode* nodes, int32_t x1, int32_t y1, int32_t x2,
                                     int32_t y2, uint32_t* route, uint32_t n);
