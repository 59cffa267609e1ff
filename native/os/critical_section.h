// Critical sections as an own 24-byte record, the size of the sections in
// the game's 32-bit image, so a game global holds one in place. Lock
// diagnostics and owner queries read the fields directly. A section that
// was never initialised (all zero) still works: only its debug-info pointer
// stays null, which is how diagnostics tell it apart.
#pragma once

#include "os/win_types.h"

struct CRITICAL_SECTION {
  PVOID DebugInfo;       // non-null once initialised
  LONG LockCount;        // threads holding or waiting, minus one (-1: free)
  LONG RecursionCount;   // entries by the owner
  DWORD OwningThread;    // owner's thread id; 0 when free
  uint32_t LockWord;     // futex: 0 free, 1 held, 2 held with waiters
};
static_assert(sizeof(CRITICAL_SECTION) == 24);
static_assert(offsetof(CRITICAL_SECTION, OwningThread) == 16);

void InitializeCriticalSection(CRITICAL_SECTION* section);
// The record has no room for a spin count: waiters sleep on the futex at once.
BOOL InitializeCriticalSectionAndSpinCount(CRITICAL_SECTION* section, DWORD spinCount);
void DeleteCriticalSection(CRITICAL_SECTION* section);
// The operating system's own entry; the program's lock-step-aware
// EnterCriticalSection sits above it.
void OsEnterCriticalSection(CRITICAL_SECTION* section);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section);
// A leave by a thread that does not own the section is ignored.
void LeaveCriticalSection(CRITICAL_SECTION* section);

// The owner's thread id (0 when free) and whether the caller owns it.
DWORD OsCriticalSectionOwner(const CRITICAL_SECTION* section);
int OsCriticalSectionOwnedByCaller(const CRITICAL_SECTION* section);
// 1 when the section was never initialised (zeroed memory).
int OsCriticalSectionIsZeroed(const CRITICAL_SECTION* section);
