#include "extras/map_pins.h"

#include "entity/entity_render.h"
#include "screens/sea/caribbean_map_handler.h"

void MapPinsHandleOriginalCaribbeanMapScreen(OriginalControlEvent* event) { HandleOriginalCaribbeanMapScreen(event); }

void MapPinsRenderQueuedEntitiesToBackbuffer(void*) { RenderQueuedEntitiesToBackbuffer(); }
