#include "platform/lockstep.h"

#include "os/handle.h"
#include "os/process_info.h"
#include "os/thread.h"
#include "platform/fiber_stack.h"
#include "platform/lockstep_state.h"
#include "runtime/hang_watchdog.h"
#include "runtime/log.h"
#include "runtime/replay/boundary_trace.h"
#include "runtime/replay/replay.h"

LockstepWorker g_workers[kLockstepSlots];
int32_t g_workerCount;
uint32_t g_mainThread;
uint32_t g_stepping;
const char* g_mainAt = "start (no round yet)";
char g_mainAtLock[160];
CRITICAL_SECTION* g_mainWaitsFor;
uint32_t g_chainWaits;
int32_t g_chainNoted;
void (*g_realSleep)(DWORD);
void (*g_realEnterCriticalSection)(CRITICAL_SECTION*);
DWORD (*g_realSuspendThread)(HANDLE);
DWORD (*g_realResumeThread)(HANDLE);

namespace {

constexpr DWORD kTickStepMs = 100;

int32_t StateOf(const LockstepWorker* worker) { return LoadShared(&worker->state); }

// Waits for a slice; once record and replay have ended the worker runs free.
void WaitForTick(LockstepWorker* worker) {
  for (;;) {
    if (OsEventWait(&worker->tick, kTickStepMs) == WAIT_OBJECT_0) return;
    if (ReplayMode() == kReplayOff) {
      StoreShared(&worker->state, static_cast<int32_t>(kWorkerFree));
      return;
    }
  }
}

DWORD Trampoline(void* parameter) {
  auto* worker = static_cast<LockstepWorker*>(parameter);
  WaitForTick(worker);
  worker->routine(worker->argument);
  StoreShared(&worker->state, static_cast<int32_t>(kWorkerFinished));
  OsEventSet(&worker->park);
  return 0;
}

// A worker that overran an earlier slice gets one more slice's time to park.
int SettleOverrun(LockstepWorker* worker) {
  if (StateOf(worker) != kWorkerRunning) return 1;
  OsEventWait(&worker->park, kLockstepSliceMs);
  return StateOf(worker) != kWorkerRunning;
}

void Step(int index, LockstepWorker* worker) {
  StoreShared(&worker->state, static_cast<int32_t>(kWorkerRunning));
  StoreShared(&g_stepping, worker->threadId);
  OsEventSet(&worker->tick);
  if (OsEventWait(&worker->park, kLockstepSliceMs) == WAIT_TIMEOUT && worker->didNotYield == 0) {
    worker->didNotYield = 1;
    BoundaryTrace("# lockstep: worker %d (%s) did not yield within %lu ms; the run is not deterministic from here",
                  index, WorkerName(worker), kLockstepSliceMs);
    ReferenceLog("lockstep: worker %d (%s) did not yield within %lu ms", index, WorkerName(worker),
                 kLockstepSliceMs);
  }
  StoreShared(&g_stepping, 0u);
}

void FillSlot(LockstepWorker* worker, GameThreadRoutine routine, const char* name, void* argument) {
  if (worker->eventsReady) {
    OsEventDestroy(&worker->tick);
    OsEventDestroy(&worker->park);
  }
  OsEventInit(&worker->tick, 0, 0);
  OsEventInit(&worker->park, 0, 0);
  worker->eventsReady = 1;
  worker->threadId = 0;
  worker->suspendCount = 0;
  worker->routine = routine;
  worker->name = name;
  worker->argument = argument;
  worker->didNotYield = 0;
  worker->waitedLock = nullptr;
  worker->lastYield = "start (not stepped yet)";
  StoreShared(&worker->state, static_cast<int32_t>(kWorkerParked));
}

}  // namespace

void LockstepLoadReal() {
  if (LoadShared(&g_realResumeThread) != nullptr) return;
  StoreShared(&g_realSleep, &OsSleep);
  StoreShared(&g_realEnterCriticalSection, &OsEnterCriticalSection);
  StoreShared(&g_realSuspendThread, &OsSuspendThread);
  StoreShared(&g_realResumeThread, &OsResumeThread);
}

void LockstepInitialize() {
  LockstepLoadReal();
  StoreShared(&g_mainThread, GetCurrentThreadId());
  SetHangPlaceSource([] { return LoadShared(&g_mainAt); });
}

int LockstepWorkerCount() { return LoadShared(&g_workerCount); }

LockstepWorker* WorkerByThread(uint32_t threadId) {
  if (threadId == 0) return nullptr;
  int count = LockstepWorkerCount();
  for (int i = 0; i < count; ++i)
    if (g_workers[i].threadId == threadId) return &g_workers[i];
  return nullptr;
}

LockstepWorker* CurrentWorker() { return WorkerByThread(GetCurrentThreadId()); }

int WorkerIndex(const LockstepWorker* worker) { return static_cast<int>(worker - g_workers); }

void SetMainAt(const char* where) { StoreShared(&g_mainAt, where); }

int LockstepOnScheduledThread() {
  uint32_t self = GetCurrentThreadId();
  uint32_t stepping = LoadShared(&g_stepping);
  return self == LoadShared(&g_mainThread) || (stepping != 0 && self == stepping);
}

uint32_t LockstepChainWaits() { return LoadShared(&g_chainWaits); }

int LockstepStartThread(GameThreadRoutine routine, const char* name, uint32_t stackSize, void* argument,
                        HANDLE* thread) {
  LockstepLoadReal();
  if (ReplayMode() == kReplayOff || !LockstepOnScheduledThread()) return 0;
  int index = LockstepWorkerCount();
  if (index >= kLockstepSlots) {
    ReferenceLog("lockstep: more than %d worker threads; the new one runs free", kLockstepSlots);
    return 0;
  }
  LockstepWorker* worker = &g_workers[index];
  FillSlot(worker, routine, name, argument);
  UseGameWorkerStacks();
  DWORD threadId = 0;
  HANDLE handle = CreateThread(nullptr, stackSize, Trampoline, worker, CREATE_SUSPENDED, &threadId);
  if (handle == nullptr) {
    StoreShared(&worker->state, static_cast<int32_t>(kWorkerUnused));
    return 0;
  }
  worker->threadId = threadId;
  DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &worker->thread, 0, 0, DUPLICATE_SAME_ACCESS);
  StoreShared(&g_workerCount, index + 1);
  if (thread != nullptr) *thread = handle;
  g_realResumeThread(handle);
  return 1;
}

void Round() {
  if (ReplayMode() == kReplayOff) return;
  int count = LockstepWorkerCount();
  for (int i = 0; i < count; ++i) {
    LockstepWorker* worker = &g_workers[i];
    if (!SettleOverrun(worker)) continue;
    if (StateOf(worker) != kWorkerParked || LoadShared(&worker->suspendCount) != 0) continue;
    Step(i, worker);
  }
}

void Park(LockstepWorker* worker, const char* site) {
  StoreShared(&worker->lastYield, site);
  if (StateOf(worker) == kWorkerFree) return;
  if (ReplayMode() == kReplayOff) {
    StoreShared(&worker->state, static_cast<int32_t>(kWorkerFree));
    OsEventSet(&worker->park);
    return;
  }
  StoreShared(&worker->state, static_cast<int32_t>(kWorkerParked));
  OsEventSet(&worker->park);
  WaitForTick(worker);
}

void LockstepYield() {
  if (GetCurrentThreadId() == LoadShared(&g_mainThread)) {
    SetMainAt("the frame boundary (PeekMessageA)");
    Round();
    SetMainAt(kMainAtGameLoop);
    return;
  }
  LockstepWorker* worker = CurrentWorker();
  if (worker != nullptr && StateOf(worker) == kWorkerRunning) Park(worker, "LockstepYield (SmackWait)");
}

void Sleep(DWORD milliseconds) {
  LockstepLoadReal();
  if (ReplayMode() != kReplayOff) {
    if (GetCurrentThreadId() == LoadShared(&g_mainThread)) {
      SetMainAt("Sleep");
      Round();
      SetMainAt(kMainAtGameLoop);
    } else if (LockstepWorker* worker = CurrentWorker(); worker != nullptr && StateOf(worker) == kWorkerRunning) {
      Park(worker, "Sleep");
      return;
    }
  }
  g_realSleep(milliseconds);
}

namespace {

// A worker the scheduler still counts suspensions for, else null.
LockstepWorker* CountedWorker(HANDLE thread) {
  if (ReplayMode() == kReplayOff) return nullptr;
  LockstepWorker* worker = WorkerByThread(GetThreadId(thread));
  if (worker == nullptr) return nullptr;
  int32_t state = StateOf(worker);
  return state == kWorkerFree || state == kWorkerFinished ? nullptr : worker;
}

}  // namespace

// A worker is never suspended for real: its count only keeps Round from
// stepping it, so it cannot be stopped while it holds a lock mid-slice.
DWORD SuspendThread(HANDLE thread) {
  LockstepLoadReal();
  LockstepWorker* worker = CountedWorker(thread);
  if (worker == nullptr) return g_realSuspendThread(thread);
  DWORD previous = __atomic_fetch_add(&worker->suspendCount, 1u, __ATOMIC_ACQ_REL);
  if (worker->threadId == GetCurrentThreadId() && StateOf(worker) == kWorkerRunning)
    Park(worker, "SuspendThread (self)");
  return previous;
}

DWORD ResumeThread(HANDLE thread) {
  LockstepLoadReal();
  LockstepWorker* worker = CountedWorker(thread);
  if (worker == nullptr) return g_realResumeThread(thread);
  uint32_t count = LoadShared(&worker->suspendCount);
  while (count > 0 && !__atomic_compare_exchange_n(&worker->suspendCount, &count, count - 1, false,
                                                   __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
  }
  return count;
}

void LockstepResetForTest() {
  int count = LockstepWorkerCount();
  for (int i = 0; i < count; ++i) {
    int32_t state = StateOf(&g_workers[i]);
    if (state != kWorkerFinished && state != kWorkerUnused) return;
  }
  // A finished worker still signals its park event on its way out.
  for (int i = 0; i < count; ++i) {
    if (g_workers[i].thread == nullptr) continue;
    WaitForSingleObject(g_workers[i].thread, INFINITE);
    OsCloseHandle(g_workers[i].thread);
    g_workers[i].thread = nullptr;
  }
  StoreShared(&g_workerCount, 0);
  StoreShared(&g_chainWaits, 0u);
  g_chainNoted = 0;
  LockDiagnosticsReset();
  SetMainAt("start (no round yet)");
}
