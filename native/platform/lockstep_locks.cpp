// The game-facing EnterCriticalSection, its wait-chain analysis and the
// lock diagnostics.
#include "os/process_info.h"
#include "os/thread.h"
#include "platform/lockstep_state.h"
#include "platform/view_transition.h"
#include "runtime/format.h"
#include "runtime/image.h"
#include "runtime/log.h"
#include "runtime/replay/boundary_trace.h"
#include "runtime/replay/replay.h"

namespace {

constexpr int kChainLinks = 9;
constexpr uint32_t kReportFirst = 1000;
constexpr uint32_t kBlockingRounds = 20000;

int32_t g_lockTrace = -1;
int32_t g_zeroLockNoted;
thread_local int t_inDiagnostics;

int Waiting(const LockstepWorker* worker) {
  if (worker == nullptr) return 0;
  int32_t state = LoadShared(&worker->state);
  return state == kWorkerParked || state == kWorkerRunning;
}

int AnyWorkerSteppable() {
  int count = LockstepWorkerCount();
  for (int i = 0; i < count; ++i) {
    int32_t state = LoadShared(&g_workers[i].state);
    if (state == kWorkerRunning || (state == kWorkerParked && LoadShared(&g_workers[i].suspendCount) == 0))
      return 1;
  }
  return 0;
}

// Switches are on when the value has 1 to 7 characters and begins with 1.
int ReadLockTrace() {
  char value[8];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_LOCK_TRACE", value, sizeof value);
  int on = length >= 1 && length < sizeof value && value[0] == '1';
  if (on) ReferenceLog("lock: SALTMARROW_LOCK_TRACE=1; every EnterCriticalSection outside replay is logged");
  return on;
}

// The name of the game-image variable holding the lock, or null.
const char* VariableOf(const CRITICAL_SECTION* lock, uint32_t* offset);

void MainThreadEnter(CRITICAL_SECTION* lock, const void* caller);
void WorkerEnter(LockstepWorker* worker, CRITICAL_SECTION* lock);
void EnterOutsideReplay(CRITICAL_SECTION* lock, const void* caller);

}  // namespace

uint32_t OwnerOf(const CRITICAL_SECTION* lock) { return OsCriticalSectionOwner(lock); }

int OwnedByCurrentThread(const CRITICAL_SECTION* lock) { return OsCriticalSectionOwnedByCaller(lock); }

CRITICAL_SECTION* NextInChain(const CRITICAL_SECTION* lock) {
  LockstepWorker* owner = WorkerByThread(OwnerOf(lock));
  return Waiting(owner) ? LoadShared(&owner->waitedLock) : nullptr;
}

int WaitChainLength(CRITICAL_SECTION* lock) {
  int length = 0;
  for (CRITICAL_SECTION* link = lock; link != nullptr && length < kChainLinks; link = NextInChain(link)) ++length;
  return length;
}

// A worker is kept off every lock of the main thread's chain except the
// next lock of a chain it heads.
int ChainBlocks(const CRITICAL_SECTION* lock, const LockstepWorker* worker) {
  const CRITICAL_SECTION* previous = nullptr;
  const CRITICAL_SECTION* link = LoadShared(&g_mainWaitsFor);
  for (int i = 0; link != nullptr && i < kChainLinks; ++i) {
    if (link == lock) return previous == nullptr || WorkerByThread(OwnerOf(previous)) != worker;
    previous = link;
    link = NextInChain(link);
  }
  return 0;
}

int RoundsCanEndWait(CRITICAL_SECTION* lock) {
  if (OwnerOf(lock) == 0) return 1;
  if (!Waiting(WorkerByThread(OwnerOf(lock)))) return 0;
  uint32_t mainThread = LoadShared(&g_mainThread);
  CRITICAL_SECTION* link = NextInChain(lock);
  for (int i = 1; link != nullptr && i < kChainLinks; ++i) {
    if (OwnerOf(link) == mainThread) return 0;
    link = NextInChain(link);
  }
  return AnyWorkerSteppable();
}

void LockDiagnosticsReset() {
  StoreShared(&g_lockTrace, -1);
  StoreShared(&g_zeroLockNoted, 0);
}

void LockDiagnostics(CRITICAL_SECTION* lock, const void* caller) {
  if (t_inDiagnostics || LoadShared(&g_mainThread) == 0) return;
  t_inDiagnostics = 1;
  int32_t trace = LoadShared(&g_lockTrace);
  if (trace < 0) {
    int32_t unread = -1;
    trace = ReadLockTrace();
    if (!__atomic_compare_exchange_n(&g_lockTrace, &unread, trace, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE))
      trace = unread;
  }
  int zeroed = OsCriticalSectionIsZeroed(lock);
  int report = trace == 1;
  if (zeroed && __atomic_exchange_n(&g_zeroLockNoted, 1, __ATOMIC_ACQ_REL) == 0) report = 1;
  if (report) {
    uint32_t offset = 0;
    const char* name = VariableOf(lock, &offset);
    char callerName[160];
    ReferenceLog("lock: enter %s%s%s%p DebugInfo=%p LockCount=%ld OwningThread=%p from %s%s",
                 name != nullptr ? name : "", name != nullptr && offset != 0 ? "+" : "", name != nullptr ? " at " : "",
                 lock, lock->DebugInfo, lock->LockCount, reinterpret_cast<void*>(static_cast<uintptr_t>(lock->OwningThread)),
                 CallerName(caller, callerName, sizeof callerName),
                 zeroed ? "  <== NOT INITIALIZED (or zeroed): ntdll will fault on contention" : "");
  }
  t_inDiagnostics = 0;
}

__attribute__((noinline)) void EnterCriticalSection(CRITICAL_SECTION* section) {
  const void* caller = __builtin_return_address(0);
  LockstepLoadReal();
  if (ReplayMode() == kReplayOff) {
    EnterOutsideReplay(section, caller);
    return;
  }
  uint32_t self = GetCurrentThreadId();
  if (self == LoadShared(&g_mainThread)) {
    MainThreadEnter(section, caller);
    return;
  }
  LockstepWorker* worker = CurrentWorker();
  if (worker != nullptr && LoadShared(&worker->state) == kWorkerRunning) {
    WorkerEnter(worker, section);
    return;
  }
  g_realEnterCriticalSection(section);
}

namespace {

const char* VariableOf(const CRITICAL_SECTION* lock, uint32_t* offset) {
  auto native = reinterpret_cast<uint64_t>(lock);
  uint64_t canonical = GlobalsCanonicalWord(native);
  if (canonical == native || canonical > 0xFFFFFFFFull) return nullptr;
  return GlobalsNameOf(static_cast<uint32_t>(canonical), offset);
}

void EnterOutsideReplay(CRITICAL_SECTION* lock, const void* caller) {
  LockDiagnostics(lock, caller);
  if (lock == ViewTransitionInputLock()) {
    // The host never takes the UI lock, so the game fiber can wait for a
    // worker's hold by letting the host run.
    while (!TryEnterCriticalSection(lock))
      if (!ViewTransitionWaitForInput(1)) {
        g_realEnterCriticalSection(lock);
        return;
      }
    return;
  }
  g_realEnterCriticalSection(lock);
}

void WorkerEnter(LockstepWorker* worker, CRITICAL_SECTION* lock) {
  for (;;) {
    if ((OwnedByCurrentThread(lock) || !ChainBlocks(lock, worker)) && TryEnterCriticalSection(lock)) {
      StoreShared(&worker->waitedLock, static_cast<CRITICAL_SECTION*>(nullptr));
      return;
    }
    StoreShared(&worker->waitedLock, lock);
    Park(worker, "EnterCriticalSection");
    if (LoadShared(&worker->state) == kWorkerFree) {
      StoreShared(&worker->waitedLock, static_cast<CRITICAL_SECTION*>(nullptr));
      g_realEnterCriticalSection(lock);
      return;
    }
  }
}

void NoteChainWait(CRITICAL_SECTION* lock, const char* callerName) {
  __atomic_fetch_add(&g_chainWaits, 1u, __ATOMIC_ACQ_REL);
  if (__atomic_exchange_n(&g_chainNoted, 1, __ATOMIC_ACQ_REL) != 0) return;
  char chain[1024];
  BoundaryTrace("# lockstep: main thread (caller %s) waits for %s; the other workers keep off these locks until the "
                "chain is released (first such wait; the total is noted at the end)",
                callerName, DescribeWaitChain(lock, chain, sizeof chain));
}

void ReportWait(CRITICAL_SECTION* lock, const char* callerName, uint32_t rounds, int blocking) {
  char chain[1024];
  DescribeWaitChain(lock, chain, sizeof chain);
  const char* suffix = blocking ? "; blocking" : "";
  BoundaryTrace("# lockstep: main thread (caller %s) waited %lu rounds for %s%s", callerName, rounds, chain, suffix);
  ReferenceLog("lockstep: main thread (caller %s) waited %lu rounds for %s%s", callerName, rounds, chain, suffix);
}

void RoundWaitingFor(CRITICAL_SECTION* lock) {
  char name[128];
  StoreShared(&g_mainWaitsFor, lock);
  OriginalSnprintf(g_mainAtLock, sizeof g_mainAtLock, "EnterCriticalSection(%s)", LockName(lock, name, sizeof name));
  SetMainAt(g_mainAtLock);
  Round();
  StoreShared(&g_mainWaitsFor, static_cast<CRITICAL_SECTION*>(nullptr));
  SetMainAt(kMainAtGameLoop);
}

void MainThreadEnter(CRITICAL_SECTION* lock, const void* caller) {
  char callerName[160];
  CallerName(caller, callerName, sizeof callerName);
  uint32_t rounds = 0;
  uint32_t threshold = kReportFirst;
  int chainCounted = 0;
  for (;;) {
    if (TryEnterCriticalSection(lock)) {
      if (rounds >= kReportFirst) {
        char name[128];
        LockName(lock, name, sizeof name);
        BoundaryTrace("# lockstep: main thread (caller %s) took %s after %lu rounds", callerName, name, rounds);
        ReferenceLog("lockstep: main thread (caller %s) took %s after %lu rounds", callerName, name, rounds);
      }
      return;
    }
    ++rounds;
    if (!chainCounted && WaitChainLength(lock) >= 2) {
      chainCounted = 1;
      NoteChainWait(lock, callerName);
    }
    int blocking = rounds > kBlockingRounds && !RoundsCanEndWait(lock);
    if (rounds == threshold || blocking) {
      ReportWait(lock, callerName, rounds, blocking);
      if (blocking) {
        g_realEnterCriticalSection(lock);
        return;
      }
      threshold *= 2;
    }
    if (ReplayMode() == kReplayRecord && rounds > kReportFirst) g_realSleep(1);
    RoundWaitingFor(lock);
  }
}

}  // namespace
