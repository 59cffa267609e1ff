// The game's thread start and the join of its live workers. Under record
// and replay every worker is a lock-step worker; in a live run the pointer
// and palette workers are started suspended, kept by handle and resumed.
#pragma once

#include <cstdint>

#include "os/win_types.h"
#include "platform/lockstep.h"
#include "runtime/game_thread_start.h"

extern HANDLE g_livePointerThread;
extern HANDLE g_livePaletteThread;

// The live-start record, freed by the started thread itself.
struct LiveGameWorkerStart {
  GameThreadRoutine routine;
  void* argument;
};

// A thread handle value, or kBeginThreadFailed.
uintptr_t OriginalBeginThread(GameThreadRoutine routine, uint32_t stackSize, void* argument);
DWORD RunLiveGameWorker(void* record);
// Waits for the live pointer and palette workers to end; on the main thread.
void OriginalJoinGameWorkers();
