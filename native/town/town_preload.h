// The town-scene preload worker.
#pragma once

// The thread routine the battle update starts through OriginalBeginThread.
void EnterOriginalNearestTownScene(void* argument);
