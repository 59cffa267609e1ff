#include "frontend/world_map_icons.h"

#include "entity/world_grid.h"
#include "ships/image_vars.h"
#include "ships/ship_setup.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

int32_t InitializeOriginalWorldMapIconData() {
  return EnsureOriginalMainNavigationNodes() && LoadOriginalWorldRecordTable(kTownPositionFilePath) &&
         LoadOriginalConfigVectorTable(kTownIconPositionFilePath) && LoadOriginalConfigByteBlock(kMapIconFilePath);
}

void MarkOriginalWorldMapGridWater() {
  for (uint32_t node = 0; node < g_worldNodeCount && g_worldNodes != nullptr; ++node)
    SetOriginalWorldMapGridBit(static_cast<int32_t>(g_worldNodes[node].x), static_cast<int32_t>(g_worldNodes[node].y));
  for (uint32_t town = 0; town < kTownCount; ++town)
    SetOriginalWorldMapGridBit(g_townRecords[town].worldX, g_townRecords[town].worldY);
}
