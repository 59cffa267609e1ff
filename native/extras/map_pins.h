// The map pins' wrappers of the Caribbean map's event handler and of the
// map and sailing entity render. The wrapped game functions live in rooms
// above this one and are registered by the wiring at start-up; an
// unregistered one does nothing.
#pragma once

#include "gfx/ui_root_types.h"

struct MapPinsClassic {
  void (*handleCaribbeanMapScreen)(OriginalControlEvent* event);
  void (*renderQueuedEntities)();
};
void SetMapPinsClassic(const MapPinsClassic& classic);

// Hands every event to HandleOriginalCaribbeanMapScreen: the extensions are off.
void MapPinsHandleOriginalCaribbeanMapScreen(OriginalControlEvent* event);
// Calls RenderQueuedEntitiesToBackbuffer unchanged: the extensions are off.
void MapPinsRenderQueuedEntitiesToBackbuffer(void* context);
