// Threads behind handles: created (optionally suspended) over pthreads
// behind a start gate, suspended and resumed by count, waited for, asked
// for their context. Suspending another thread sends it a real-time signal;
// its handler saves the interrupted state and waits on the suspend count,
// so the stopped thread's context can be read. The suspender itself never
// allocates or takes a stdio or log lock while the target is stopped.
#pragma once

#include "os/event.h"
#include "os/handle.h"
#include "os/thread_context.h"

struct OsThread {
  OsObject header;
  OsEventState ended;  // manual reset, set when the routine has returned
  LPTHREAD_START_ROUTINE start;
  void* parameter;
  uint32_t threadId;
  uint32_t suspendCount;  // futex: a stopped or gated thread waits while above 0
  uint32_t state;         // futex: kOsThreadStopped / kOsThreadParked bits
  uint32_t exiting;
  DWORD exitCode;
  int32_t priority;  // as last set; Linux threads of one policy share one level
  CONTEXT savedContext;  // valid while kOsThreadContextSaved is set
};

constexpr uint32_t kOsThreadStopped = 1;       // waiting in the suspend handler
constexpr uint32_t kOsThreadParked = 2;        // waiting at its start gate or in self-suspension
constexpr uint32_t kOsThreadContextSaved = 4;  // savedContext holds its state

// stackSize 0 gives 1 MB. Every thread made here gets an alternate signal
// stack, so the crash filter runs even after a stack overflow.
HANDLE CreateThread(void* attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, void* parameter, DWORD flags,
                    DWORD* threadId);
// The operating system's own suspend and resume: the previous count, or
// 0xFFFFFFFF on failure. A thread that suspends itself returns once another
// thread has resumed it.
DWORD OsSuspendThread(HANDLE thread);
DWORD OsResumeThread(HANDLE thread);
// Of a thread that is stopped by OsSuspendThread or suspended itself.
BOOL GetThreadContext(HANDLE thread, CONTEXT* context);
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
DWORD GetThreadId(HANDLE thread);

constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7fffffff;
// Records the priority on the thread object; the scheduler is not asked,
// since an unprivileged thread may lower its level but never raise it back.
BOOL SetThreadPriority(HANDLE thread, int priority);
// The recorded priority, or THREAD_PRIORITY_ERROR_RETURN for a bad handle.
int GetThreadPriority(HANDLE thread);
// The level of the latest SetThreadPriority call, whatever its handle (a
// thread the runtime's start no longer holds a handle to is still asked).
int OsLastThreadPriorityAsked();

// 0 gives up the time slice; INFINITE never returns.
void OsSleep(DWORD milliseconds);

// The calling thread's object; threads not made by CreateThread (the main
// thread) get one on first use.
OsThread* OsCurrentThreadObject();
// Source of thread stacks (for stacks below 4 GB); null uses pthread's own.
// Stacks from a source are never given back.
using OsStackSource = void* (*)(size_t size);
void OsSetThreadStackSource(OsStackSource source);
