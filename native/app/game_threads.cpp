#include "app/game_threads.h"

#include "audio/audio_worker.h"
#include "gfx/pointer_worker.h"
#include "os/handle.h"
#include "os/process_info.h"
#include "os/thread.h"
#include "platform/fiber_stack.h"
#include "platform/view_transition.h"
#include "runtime/arena.h"
#include "runtime/file_wrappers.h"
#include "runtime/replay/replay.h"
#include "shell/palette_worker.h"
#include "town/town_preload.h"

HANDLE g_livePointerThread;
HANDLE g_livePaletteThread;

namespace {

// One of the game's workers: its routine, the name reports give it, and the
// slot that keeps its handle in a live run (null: the handle is not kept).
struct GameWorkerRow {
  GameThreadRoutine routine;
  const char* name;
  HANDLE* liveSlot;
};

const GameWorkerRow kGameWorkers[] = {
    {RunOriginalPointerWorker, "RunOriginalPointerWorker", &g_livePointerThread},
    {RunPaletteWorker, "RunPaletteWorker", &g_livePaletteThread},
    {OriginalAudioWorker, "OriginalAudioWorker", nullptr},
    {EnterOriginalNearestTownScene, "EnterOriginalNearestTownScene", nullptr},
};

constexpr uint32_t kJoinPollMs = 10;
HANDLE const kNoHandle = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

LiveGameWorkerStart* NewStart(GameThreadRoutine routine, void* argument) {
  auto* start = static_cast<LiveGameWorkerStart*>(OriginalMalloc(sizeof(LiveGameWorkerStart)));
  if (start != nullptr) *start = LiveGameWorkerStart{routine, argument};
  return start;
}

// The runtime library's plain thread start: the thread ends with code 0
// when the routine returns. As that library's start did, it keeps no
// handle of its own: the value it returns names the thread only while it
// runs, and is never waited for or closed.
uintptr_t BeginRuntimeThread(GameThreadRoutine routine, uint32_t stackSize, void* argument) {
  LiveGameWorkerStart* start = NewStart(routine, argument);
  if (start == nullptr) return kBeginThreadFailed;
  HANDLE thread = CreateThread(nullptr, stackSize, RunLiveGameWorker, start, 0, nullptr);
  if (thread == nullptr) {
    OriginalFree(start);
    return kBeginThreadFailed;
  }
  CloseHandle(thread);
  return reinterpret_cast<uintptr_t>(thread);
}

// The row of the routine, or null for a routine that is not a game worker.
const GameWorkerRow* FindGameWorker(GameThreadRoutine routine) {
  for (const GameWorkerRow& row : kGameWorkers)
    if (row.routine == routine) return &row;
  return nullptr;
}

uintptr_t BeginLiveWorker(const GameWorkerRow& worker, uint32_t stackSize, void* argument) {
  LiveGameWorkerStart* start = NewStart(worker.routine, argument);
  if (start == nullptr) return kBeginThreadFailed;
  HANDLE thread = CreateThread(nullptr, stackSize, RunLiveGameWorker, start, CREATE_SUSPENDED, nullptr);
  if (thread == nullptr) {
    OriginalFree(start);
    return kBeginThreadFailed;
  }
  *worker.liveSlot = thread;
  ResumeThread(thread);
  return reinterpret_cast<uintptr_t>(thread);
}

void JoinWorker(HANDLE* slot) {
  if (*slot == nullptr || GetThreadId(*slot) == GetCurrentThreadId()) return;
  // A palette worker suspended in its idle wait must run on to see the stop.
  while (WaitForSingleObject(*slot, 0) == WAIT_TIMEOUT) {
    if (g_livePaletteThread != nullptr) ResumeThread(g_livePaletteThread);
    if (!ViewTransitionWaitForInput(kJoinPollMs)) Sleep(kJoinPollMs);
  }
  CloseHandle(*slot);
  *slot = nullptr;
}

}  // namespace

uintptr_t OriginalBeginThread(GameThreadRoutine routine, uint32_t stackSize, void* argument) {
  UseGameWorkerStacks();
  const GameWorkerRow* worker = FindGameWorker(routine);
  HANDLE thread = nullptr;
  if (LockstepStartThread(routine, worker != nullptr ? worker->name : nullptr, stackSize, argument, &thread)) {
    CloseHandle(thread);  // the lockstep keeps its own duplicate
    return reinterpret_cast<uintptr_t>(thread);
  }
  if (ReplayMode() != kReplayOff || worker == nullptr || worker->liveSlot == nullptr)
    return BeginRuntimeThread(routine, stackSize, argument);
  return BeginLiveWorker(*worker, stackSize, argument);
}

DWORD RunLiveGameWorker(void* record) {
  auto* start = static_cast<LiveGameWorkerStart*>(record);
  GameThreadRoutine routine = start->routine;
  void* argument = start->argument;
  OriginalFree(start);
  routine(argument);
  return 0;
}

void OriginalJoinGameWorkers() {
  if (ReplayMode() != kReplayOff) return;
  // Mended: only a live pointer worker joined here has surely written the
  // duplicate handle. A worker the lock-step started (a replay that went
  // live) may still be on its way to writing it, so it is left alone.
  bool pointerJoined = g_livePointerThread != nullptr;
  JoinWorker(&g_livePointerThread);
  JoinWorker(&g_livePaletteThread);
  if (!pointerJoined || g_livePointerThread != nullptr || g_livePaletteThread != nullptr) return;
  // The worker publishes the handle atomically; taking it by exchange closes it once.
  HANDLE handle = __atomic_load_n(&g_mainThreadHandle, __ATOMIC_ACQUIRE);
  if (handle != nullptr && handle != kNoHandle &&
      __atomic_compare_exchange_n(&g_mainThreadHandle, &handle, kNoHandle, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE))
    CloseHandle(handle);
}
