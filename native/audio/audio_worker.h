// The audio worker.
#pragma once

// The thread routine the sound engine starts through OriginalBeginThread
// when the audio device is created; runs until a stop is requested.
void OriginalAudioWorker(void* argument);
void RequestOriginalAudioWorkerStop(int stop);
