// The map pins' wrappers of the Caribbean map's event handler and of the
// map and sailing entity render.
#pragma once

#include "gfx/ui_root_types.h"

// Hands every event to HandleOriginalCaribbeanMapScreen: the extensions are off.
void MapPinsHandleOriginalCaribbeanMapScreen(OriginalControlEvent* event);
// Calls RenderQueuedEntitiesToBackbuffer unchanged: the extensions are off.
void MapPinsRenderQueuedEntitiesToBackbuffer(void* context);
