#include "shell/game_assets_links.h"

#include "runtime/arena.h"

// Without the wind file no bank is loaded.
void LoadOriginalWindBanks() {}

// Frees what the chunk holds: each polygon's point arrays and the polygons.
void ReleaseMapBitsChunk(MapBitsChunk* chunk) {
  if (chunk == nullptr || chunk->polygons == nullptr) return;
  auto* polygons = static_cast<MapBitsPolygon*>(chunk->polygons);
  for (uint32_t i = 0; i < chunk->polygonCount; ++i) {
    if (polygons[i].points[1] != polygons[i].points[0]) OriginalFree(polygons[i].points[1]);
    OriginalFree(polygons[i].points[0]);
  }
  OriginalFree(polygons);
  chunk->polygons = nullptr;
  chunk->polygonCount = 0;
}
