// Small shared services of the world: the coarse open-water grid over the
// whole Caribbean, the searches for entities of one class near a point,
// a ship's captain, the contact roll between two ships and the order that
// sends a ship toward a target entity.
#pragma once

#include <cstdint>

#include "entity/painter_order.h"

struct OriginalEntity;
struct OriginalEntityActionNode;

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

// The ship's captain (the first roster unit with flag 0x1) or null; ship
// flag 0x200 records that it has none.
OriginalEntity* FindOriginalShipFlag1Unit(OriginalEntity* ship);
// The roll that links two nearby ships with captains as contact partners.
void EvaluateOriginalShipContactLinkChance(OriginalEntity* a, OriginalEntity* b);
// Its percent: (base, halved for one allegiance, less both captains'
// skills) / 2 as a signed byte.
int8_t OriginalShipContactChance(const OriginalEntity* a, const OriginalEntity* captainA, const OriginalEntity* b,
                                 const OriginalEntity* captainB);
// Sends the ship toward the target: the new action node or null.
OriginalEntityActionNode* RegisterOriginalShipCallbackAndReleaseUi(OriginalEntity* ship, OriginalEntity* target,
                                                                   uint32_t parameter3, uint32_t flags,
                                                                   uint32_t depth, int32_t value);
