#include "extras/map_pins.h"

#include "entity/entity_render.h"

void MapPinsRenderQueuedEntitiesToBackbuffer(void*) { RenderQueuedEntitiesToBackbuffer(); }
