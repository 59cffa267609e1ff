#include "extras/map_pins.h"

namespace {

MapPinsClassic g_mapPinsClassic;

}  // namespace

void SetMapPinsClassic(const MapPinsClassic& classic) { g_mapPinsClassic = classic; }

void MapPinsHandleOriginalCaribbeanMapScreen(OriginalControlEvent* event) {
  if (g_mapPinsClassic.handleCaribbeanMapScreen != nullptr) g_mapPinsClassic.handleCaribbeanMapScreen(event);
}

void MapPinsRenderQueuedEntitiesToBackbuffer(void*) {
  if (g_mapPinsClassic.renderQueuedEntities != nullptr) g_mapPinsClassic.renderQueuedEntities();
}
