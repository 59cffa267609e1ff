// The map pins' wrapper of the map and sailing entity render.
#pragma once

// Calls RenderQueuedEntitiesToBackbuffer unchanged: the extensions are off.
void MapPinsRenderQueuedEntitiesToBackbuffer(void* context);
