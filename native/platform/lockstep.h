// The lock-step scheduler: under record and replay the game's worker threads
// run one at a time, only when the main thread hands them a slice at its own
// blocking points, so every run interleaves them in the same order. The
// game-facing Sleep, EnterCriticalSection, SuspendThread and ResumeThread are
// its doors; outside record and replay they act as the system's, except that
// the game fiber waits for a busy UI lock by yielding to the host loop.
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/critical_section.h"
#include "os/win_types.h"
#include "runtime/game_thread_start.h"

constexpr int kLockstepSlots = 8;
constexpr DWORD kLockstepSliceMs = 5000;

// Records the main thread and the system's functions; called when record
// and replay start up, in every mode.
void LockstepInitialize();
// 1 when the thread was started as a lock-step worker (its handle in
// *thread), 0 when the caller must start it itself. name (null for "?")
// stands for the worker in reports.
int LockstepStartThread(GameThreadRoutine routine, const char* name, uint32_t stackSize, void* argument,
                        HANDLE* thread);
// The frame boundary on the main thread; a yield point on a running worker.
void LockstepYield();
// 1 on the main thread or on the worker inside its slice.
int LockstepOnScheduledThread();
// Main-thread lock waits that ran through a chain of worker waits.
uint32_t LockstepChainWaits();
// One-line descriptions for mismatch reports; both answer the buffer.
char* LockstepDescribeCurrentThread(char* buffer, size_t size);
char* LockstepDescribeSchedule(char* buffer, size_t size);

// The game-facing kernel functions.
void Sleep(DWORD milliseconds);
void EnterCriticalSection(CRITICAL_SECTION* section);
DWORD SuspendThread(HANDLE thread);
DWORD ResumeThread(HANDLE thread);

// Tests only: forgets every slot once all workers have finished, and reads
// SALTMARROW_LOCK_TRACE again.
void LockstepResetForTest();
