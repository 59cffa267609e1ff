#include "runtime/game_threads.h"

#include "gfx/pointer_worker.h"
#include "os/handle.h"
#include "os/process_info.h"
#include "os/thread.h"
#include "platform/fiber_stack.h"
#include "platform/replay/replay.h"
#include "platform/view_transition.h"
#include "runtime/arena.h"
#include "runtime/file_wrappers.h"
#include "shell/palette_worker.h"

HANDLE g_livePointerThread;
HANDLE g_livePaletteThread;
HANDLE g_mainThreadHandle;

namespace {

constexpr uint32_t kJoinPollMs = 10;
HANDLE const kNoHandle = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

LiveGameWorkerStart* NewStart(GameThreadRoutine routine, void* argument) {
  auto* start = static_cast<LiveGameWorkerStart*>(OriginalMalloc(sizeof(LiveGameWorkerStart)));
  if (start != nullptr) *start = LiveGameWorkerStart{routine, argument};
  return start;
}

// The runtime library's plain thread start: the thread ends with code 0
// when the routine returns; its handle is never waited for.
uintptr_t BeginRuntimeThread(GameThreadRoutine routine, uint32_t stackSize, void* argument) {
  LiveGameWorkerStart* start = NewStart(routine, argument);
  if (start == nullptr) return kBeginThreadFailed;
  HANDLE thread = CreateThread(nullptr, stackSize, RunLiveGameWorker, start, 0, nullptr);
  if (thread == nullptr) {
    OriginalFree(start);
    return kBeginThreadFailed;
  }
  return reinterpret_cast<uintptr_t>(thread);
}

uintptr_t BeginLiveWorker(GameThreadRoutine routine, uint32_t stackSize, void* argument) {
  LiveGameWorkerStart* start = NewStart(routine, argument);
  if (start == nullptr) return kBeginThreadFailed;
  HANDLE thread = CreateThread(nullptr, stackSize, RunLiveGameWorker, start, CREATE_SUSPENDED, nullptr);
  if (thread == nullptr) {
    OriginalFree(start);
    return kBeginThreadFailed;
  }
  if (routine == RunOriginalPointerWorker) g_livePointerThread = thread;
  else g_livePaletteThread = thread;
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
  HANDLE thread = nullptr;
  if (LockstepStartThread(routine, stackSize, argument, &thread)) return reinterpret_cast<uintptr_t>(thread);
  if (ReplayMode() != kReplayOff || (routine != RunOriginalPointerWorker && routine != RunPaletteWorker))
    return BeginRuntimeThread(routine, stackSize, argument);
  return BeginLiveWorker(routine, stackSize, argument);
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
  JoinWorker(&g_livePointerThread);
  JoinWorker(&g_livePaletteThread);
  if (g_livePointerThread == nullptr && g_livePaletteThread == nullptr && g_mainThreadHandle != nullptr &&
      g_mainThreadHandle != kNoHandle) {
    CloseHandle(g_mainThreadHandle);
    g_mainThreadHandle = kNoHandle;
  }
}
