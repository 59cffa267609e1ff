// The scheduler's shared state, for its own files only.
#pragma once

#include "os/event.h"
#include "platform/lockstep.h"

enum LockstepStateValue : int32_t {
  kWorkerUnused = 0,
  kWorkerParked = 1,
  kWorkerRunning = 2,
  kWorkerFinished = 3,
  kWorkerFree = 4,
};

struct LockstepWorker {
  uint32_t threadId;
  OsEventState tick;  // auto-reset: the main thread starts a slice
  OsEventState park;  // auto-reset: the worker gave its slice back or finished
  int32_t state;
  uint32_t suspendCount;
  GameThreadRoutine routine;
  const char* name;  // given by whoever starts the worker, for reports
  void* argument;
  int32_t didNotYield;
  CRITICAL_SECTION* waitedLock;
  const char* lastYield;
  int32_t eventsReady;
  HANDLE thread;  // the scheduler's own handle of the worker
};

extern LockstepWorker g_workers[kLockstepSlots];
extern int32_t g_workerCount;
extern uint32_t g_mainThread;
extern uint32_t g_stepping;
extern const char* g_mainAt;
extern char g_mainAtLock[160];
extern CRITICAL_SECTION* g_mainWaitsFor;
extern uint32_t g_chainWaits;
extern int32_t g_chainNoted;
extern void (*g_realSleep)(DWORD);
extern void (*g_realEnterCriticalSection)(CRITICAL_SECTION*);
extern DWORD (*g_realSuspendThread)(HANDLE);
extern DWORD (*g_realResumeThread)(HANDLE);

constexpr const char* kMainAtGameLoop = "the game loop";

template <typename T>
T LoadShared(const T* value) {
  return __atomic_load_n(value, __ATOMIC_ACQUIRE);
}
template <typename T>
void StoreShared(T* value, T next) {
  __atomic_store_n(value, next, __ATOMIC_RELEASE);
}

void LockstepLoadReal();
int LockstepWorkerCount();
LockstepWorker* WorkerByThread(uint32_t threadId);
LockstepWorker* CurrentWorker();
int WorkerIndex(const LockstepWorker* worker);
void Round();
void Park(LockstepWorker* worker, const char* site);
void SetMainAt(const char* where);

// Diagnostics texts (lockstep_describe.cpp).
void Append(char* buffer, size_t size, size_t* used, const char* format, ...);
const char* WorkerName(const LockstepWorker* worker);
const char* StateName(int32_t state);
const char* LockName(const CRITICAL_SECTION* lock, char* buffer, size_t size);
const char* CallerName(const void* address, char* buffer, size_t size);
const char* DescribeWaitChain(CRITICAL_SECTION* lock, char* buffer, size_t size);

// Wait-chain queries (lockstep_locks.cpp).
uint32_t OwnerOf(const CRITICAL_SECTION* lock);
int OwnedByCurrentThread(const CRITICAL_SECTION* lock);
CRITICAL_SECTION* NextInChain(const CRITICAL_SECTION* lock);
int WaitChainLength(CRITICAL_SECTION* lock);
int ChainBlocks(const CRITICAL_SECTION* lock, const LockstepWorker* worker);
int RoundsCanEndWait(CRITICAL_SECTION* lock);
void LockDiagnostics(CRITICAL_SECTION* lock, const void* caller);
// Tests: SALTMARROW_LOCK_TRACE is read again and a zeroed lock reported again.
void LockDiagnosticsReset();
