#include "terrain/terrain_queries.h"

#include "terrain/image_vars.h"

namespace {

void DrawNoTerrainStrip(OriginalTerrainRecord*, uint8_t*) {}
OriginalTerrainRecord* NoTerrainRecord(int32_t, int32_t) { return nullptr; }

}  // namespace

OriginalTerrainStripRenderer g_terrainStripRenderer = DrawNoTerrainStrip;
OriginalTerrainRecordLookup g_terrainRecordLookup = NoTerrainRecord;

OriginalTerrainRecord* OriginalTerrainRecordAt_00479590(int32_t x, int32_t y) {
  return g_terrainRecordLookup != nullptr ? g_terrainRecordLookup(x, y) : nullptr;
}

// Without triangles the record's upper-left corner stands for the cell.
int32_t OriginalTerrainOffsetAt_00476b70(const OriginalTerrainRecord* record, int32_t, int32_t) {
  return record != nullptr ? record->heights[0] >> 8 : 0;
}

void UpdateWorldViewCaches(int) {}

void RenderOriginalTerrainStrip(OriginalTerrainRecord* row, uint8_t* work) {
  if (g_terrainStripRenderer != nullptr) g_terrainStripRenderer(row, work);
}
