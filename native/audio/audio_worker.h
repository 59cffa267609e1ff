// The audio worker.
#pragma once

// The thread routine the engine starts through the game's thread start when
// its device is made: every 92 ms, less the time its pass took, it services
// the streams of g_audioWorkerOwner, until g_audioWorkerStopRequested.
void OriginalAudioWorker(void* argument);
