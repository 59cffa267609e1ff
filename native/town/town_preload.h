// The town-scene preload worker.
#pragma once

#include <cstdint>

// 1 from the worker's start until it returns.
extern int32_t g_townPreloadRunning;

// The thread routine StartOriginalTownScenePreload starts.
void EnterOriginalNearestTownScene(void* argument);
// Starts the worker unless an earlier one still runs; 1 when one started.
int StartOriginalTownScenePreload();
