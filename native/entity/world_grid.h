// Small shared services of the world: the coarse open-water grid over the
// whole Caribbean and the searches for entities of one class near a point.
#pragma once

#include <cstdint>

#include "entity/painter_order.h"

struct OriginalEntity;

// 1054 rows of 200 bytes (1600 columns, 0 to 1579 used).
constexpr uint32_t kWorldGridRows = 1054;
constexpr uint32_t kWorldGridRowBytes = 200;
constexpr uint32_t kWorldGridColumns = 1580;
// Rows of g_worldMapGridBitmap that were really loaded; every access is
// bounded by them.
extern uint32_t g_worldMapGridRows;

// Loads "gfx/ms2/cm.bmp" (a 1-bit bitmap) as the grid, keeping how many
// whole 200-byte rows it holds; 1 when loaded.
int LoadOriginalWorldMapGridBitmap(const char* path);
void ReleaseOriginalWorldMapGridBitmap();

uint32_t QueryOriginalMapCellBitAtWorld(int32_t x, int32_t y);
// 1 for every cell without a bitmap, and for a cell outside the rows loaded.
uint32_t TestOriginalWorldMapGridBit(uint32_t column, uint32_t row);
// Nothing without a bitmap or outside it.
void SetOriginalWorldMapGridBit(int32_t x, int32_t y);

// How many entities of the class lie below the radius (approximate
// distance) of the point, newest first, at most maximum of them.
uint32_t QueryOriginalEntitiesNearPoint(const OriginalPoint* point, uint32_t entityClass, OriginalEntity** out,
                                        uint32_t maximum, uint32_t radius);
// The same around an entity, never storing the entity itself.
uint32_t CollectOriginalNearbyClassEntities(const OriginalEntity* entity, uint32_t entityClass, OriginalEntity** out,
                                            uint32_t maximum, uint32_t radius);
