// Start-up of record and replay from the environment, and the platform's
// services for the replay door (runtime/replay).
#pragma once

#include <cstddef>

#include "runtime/replay/replay.h"

// Starts the layer from the environment (SALTMARROW_RECORD, _REPLAY, _TRACE
// and the rest); once, on the main thread, before the game logic runs, after
// the door's services are handed down.
void ReplayInitialize();
// The lock-step scheduler's rule and descriptions, the game window and the
// last data dump, for ReplaySetDoorServices.
const ReplayDoorServices* PlatformReplayServices();
// Tests only: hands the platform's services to the door, shuts down and
// forgets every piece of state, so the layer can be started again.
void ReplayResetForTest();
// Tests and fuzzing: replays the given stream text as if read from a file;
// 1 when its first line was accepted.
int ReplayLoadStreamForTest(const char* text, size_t size);
