// The pointer worker: the thread that moves the game's software cursor.
#pragma once

// Runs until a stop is requested; started once by the main loop through
// OriginalBeginThread.
void RunOriginalPointerWorker(void* argument);
// Stands in for the display context's quitting flag until that context exists.
void RequestOriginalPointerWorkerStop(int stop);
