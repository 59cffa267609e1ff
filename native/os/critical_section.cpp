#include "os/critical_section.h"

#include <pthread.h>
#include <sched.h>

#include <cstring>

#include "os/futex.h"
#include "os/process_info.h"

namespace {

// What the debug-info field points at once a section is initialised.
char g_sectionDebugMarker;

thread_local DWORD t_threadId;

// A forked child's thread has a new id: drop the cached one.
void ForgetThreadIdInChild() { t_threadId = 0; }
const int g_forkHook = pthread_atfork(nullptr, nullptr, ForgetThreadIdInChild);

DWORD CallerId() {
  if (t_threadId == 0) t_threadId = GetCurrentThreadId();
  return t_threadId;
}

DWORD LoadOwner(const CRITICAL_SECTION* section) { return __atomic_load_n(&section->OwningThread, __ATOMIC_ACQUIRE); }

void StoreOwner(CRITICAL_SECTION* section, DWORD owner) {
  __atomic_store_n(&section->OwningThread, owner, __ATOMIC_RELEASE);
}

int TryTakeWord(CRITICAL_SECTION* section) {
  uint32_t expected = 0;
  return __atomic_compare_exchange_n(&section->LockWord, &expected, 1, false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED);
}

// The classic three-state futex lock: a waiter marks the word 2 so that the
// holder knows to wake someone on release.
void TakeWord(CRITICAL_SECTION* section) {
  if (TryTakeWord(section)) return;
  while (__atomic_exchange_n(&section->LockWord, 2, __ATOMIC_ACQUIRE) != 0) OsFutexWait(&section->LockWord, 2, -1);
}

// A releaser that woke a waiter lets it take the section before it can
// take it back itself: a thread that leaves and enters again at once (the
// game thread drawing with Frame Lock off) would otherwise starve the
// pointer worker for good. Bounded, so a waiter that is slow to run costs
// the releaser only a few yields.
constexpr int kHandOffYields = 64;

void AwaitHandOff(CRITICAL_SECTION* section) {
  for (int i = 0; i < kHandOffYields && __atomic_load_n(&section->LockWord, __ATOMIC_RELAXED) == 0; ++i) sched_yield();
}

// Only the owner changes its recursion count, so a plain load and store
// do: a locked add on every nested entry and leave cost more than the
// small copies made under the lock.
void AddRecursion(CRITICAL_SECTION* section, LONG n) {
  __atomic_store_n(&section->RecursionCount, __atomic_load_n(&section->RecursionCount, __ATOMIC_RELAXED) + n,
                   __ATOMIC_RELAXED);
}

void BecomeOwner(CRITICAL_SECTION* section, DWORD self) {
  StoreOwner(section, self);
  __atomic_store_n(&section->RecursionCount, 1, __ATOMIC_RELAXED);
}

}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) { InitializeCriticalSectionAndSpinCount(section, 0); }

BOOL InitializeCriticalSectionAndSpinCount(CRITICAL_SECTION* section, DWORD) {
  memset(section, 0, sizeof *section);
  section->LockCount = -1;
  __atomic_store_n(&section->DebugInfo, static_cast<PVOID>(&g_sectionDebugMarker), __ATOMIC_RELEASE);
  return kTrue;
}

void DeleteCriticalSection(CRITICAL_SECTION* section) {
  __atomic_store_n(&section->DebugInfo, static_cast<PVOID>(nullptr), __ATOMIC_RELEASE);
}

void OsEnterCriticalSection(CRITICAL_SECTION* section) {
  DWORD self = CallerId();
  if (LoadOwner(section) == self) {
    AddRecursion(section, 1);
    return;
  }
  __atomic_add_fetch(&section->LockCount, 1, __ATOMIC_RELAXED);
  TakeWord(section);
  BecomeOwner(section, self);
}

BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) {
  DWORD self = CallerId();
  if (LoadOwner(section) == self) {
    AddRecursion(section, 1);
    return kTrue;
  }
  if (!TryTakeWord(section)) return kFalse;
  __atomic_add_fetch(&section->LockCount, 1, __ATOMIC_RELAXED);
  BecomeOwner(section, self);
  return kTrue;
}

void LeaveCriticalSection(CRITICAL_SECTION* section) {
  if (LoadOwner(section) != CallerId()) return;
  AddRecursion(section, -1);
  if (__atomic_load_n(&section->RecursionCount, __ATOMIC_RELAXED) > 0) return;
  StoreOwner(section, 0);
  __atomic_sub_fetch(&section->LockCount, 1, __ATOMIC_RELAXED);
  if (__atomic_exchange_n(&section->LockWord, 0, __ATOMIC_RELEASE) == 2) {
    OsFutexWake(&section->LockWord, 1);
    AwaitHandOff(section);
  }
}

DWORD OsCriticalSectionOwner(const CRITICAL_SECTION* section) { return LoadOwner(section); }

int OsCriticalSectionOwnedByCaller(const CRITICAL_SECTION* section) { return LoadOwner(section) == CallerId() ? 1 : 0; }

int OsCriticalSectionIsZeroed(const CRITICAL_SECTION* section) {
  return __atomic_load_n(&section->DebugInfo, __ATOMIC_ACQUIRE) == nullptr ? 1 : 0;
}
