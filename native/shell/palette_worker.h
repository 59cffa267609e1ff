// The palette and movie worker.
#pragma once

// The thread routine the main loop starts through OriginalBeginThread. It
// suspends itself while idle and ends once a stop is requested and it is
// resumed.
void RunPaletteWorker(void* argument);
// Set when the game releases its assets.
void RequestPaletteWorkerStop(int stop);
