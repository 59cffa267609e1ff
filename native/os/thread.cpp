#include "os/thread.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "os/clock.h"
#include "os/fault_signals.h"
#include "os/futex.h"
#include "os/last_error.h"
#include "os/process_info.h"

namespace {

constexpr DWORD kFailed = 0xFFFFFFFF;
constexpr size_t kDefaultStack = 1u << 20;
constexpr int64_t kStopWaitNs = 2000000000;  // a target that never stops (signals blocked)

thread_local OsThread* t_self;
pthread_key_t g_adoptedKey;
pthread_once_t g_setupOnce = PTHREAD_ONCE_INIT;
OsStackSource g_stackSource;

int SuspendSignal() { return SIGRTMIN + 2; }

uint32_t Load(const uint32_t* word) { return __atomic_load_n(word, __ATOMIC_ACQUIRE); }

void SetState(OsThread* thread, uint32_t state) {
  __atomic_store_n(&thread->state, state, __ATOMIC_RELEASE);
  OsFutexWake(&thread->state, -1);
}

// Waits while the suspend count is above 0 (the start gate, self-suspension
// and the stopped handler all park here).
void WaitWhileSuspended(OsThread* thread) {
  for (;;) {
    uint32_t count = Load(&thread->suspendCount);
    if (count == 0) return;
    OsFutexWait(&thread->suspendCount, count, -1);
  }
}

void OnSuspendSignal(int, siginfo_t*, void* machineState) {
  int savedErrno = errno;
  OsThread* self = t_self;
  if (self != nullptr && Load(&self->suspendCount) > 0) {
    OsContextFromUcontext(static_cast<const ucontext_t*>(machineState), &self->savedContext);
    SetState(self, kOsThreadStopped | kOsThreadContextSaved);
    WaitWhileSuspended(self);
    SetState(self, 0);
  }
  errno = savedErrno;
}

void FinishThread(OsThread* thread, DWORD exitCode) {
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SuspendSignal());
  pthread_sigmask(SIG_BLOCK, &suspend, nullptr);
  __atomic_store_n(&thread->exitCode, exitCode, __ATOMIC_RELEASE);
  __atomic_store_n(&thread->exiting, 1u, __ATOMIC_RELEASE);
  OsFutexWake(&thread->state, -1);
  OsEventSet(&thread->ended);
  t_self = nullptr;
  OsObjectRelease(&thread->header);
}

void ForgetAdopted(void* object) { FinishThread(static_cast<OsThread*>(object), 0); }

// In a forked child the calling thread lives on under a new id.
void RenameInChild() {
  if (t_self != nullptr) t_self->threadId = GetCurrentThreadId();
}

void SetUpOnce() {
  struct sigaction action {};
  action.sa_sigaction = OnSuspendSignal;
  action.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaction(SuspendSignal(), &action, nullptr);
  pthread_key_create(&g_adoptedKey, ForgetAdopted);
  pthread_atfork(nullptr, nullptr, RenameInChild);
}

void DestroyThreadObject(OsObject* object) {
  auto* thread = reinterpret_cast<OsThread*>(object);
  OsEventDestroy(&thread->ended);
  delete thread;
}

OsThread* NewThreadObject(DWORD suspendCount) {
  pthread_once(&g_setupOnce, SetUpOnce);
  auto* thread = new (std::nothrow) OsThread{};
  if (thread == nullptr) return nullptr;
  OsEventInit(&thread->ended, 1, 0);
  thread->suspendCount = suspendCount;
  thread->exitCode = STILL_ACTIVE;
  OsObjectInit(&thread->header, kOsObjectThread, DestroyThreadObject);
  return thread;
}

void* RunThread(void* argument) {
  auto* thread = static_cast<OsThread*>(argument);
  t_self = thread;
  __atomic_store_n(&thread->threadId, GetCurrentThreadId(), __ATOMIC_RELEASE);
  OsFutexWake(&thread->threadId, -1);
  OsInstallAltSignalStack();
  if (Load(&thread->suspendCount) > 0) {  // created suspended: the start gate
    SetState(thread, kOsThreadParked);
    WaitWhileSuspended(thread);
    SetState(thread, 0);
  }
  DWORD code = thread->start(thread->parameter);
  OsReleaseAltSignalStack();
  FinishThread(thread, code);
  return nullptr;
}

int SetStack(pthread_attr_t* attributes, SIZE_T requested) {
  size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t size = requested == 0 ? kDefaultStack : (requested + page - 1) / page * page;
  if (size < 65536) size = 65536;
  OsStackSource source = __atomic_load_n(&g_stackSource, __ATOMIC_ACQUIRE);
  if (source == nullptr) return pthread_attr_setstacksize(attributes, size) == 0;
  void* stack = source(size);
  return stack != nullptr && pthread_attr_setstack(attributes, stack, size) == 0;
}

int StartPthread(OsThread* thread, SIZE_T stackSize) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t id;
  int started = SetStack(&attributes, stackSize) && pthread_create(&id, &attributes, RunThread, thread) == 0;
  pthread_attr_destroy(&attributes);
  return started;
}

OsThread* ThreadOf(HANDLE handle) {
  if (handle == GetCurrentThread()) return OsCurrentThreadObject();
  return reinterpret_cast<OsThread*>(OsObjectOf(handle, kOsObjectThread));
}

DWORD SuspendSelf(OsThread* self) {
  DWORD previous = __atomic_fetch_add(&self->suspendCount, 1u, __ATOMIC_ACQ_REL);
  OsCaptureContext(&self->savedContext);
  SetState(self, kOsThreadParked | kOsThreadContextSaved);
  WaitWhileSuspended(self);
  SetState(self, 0);
  return previous;
}

// Until the target waits in its handler or at a gate, or has no reason to.
int WaitUntilStopped(OsThread* thread) {
  uint64_t waited = 0;
  while (waited < static_cast<uint64_t>(kStopWaitNs)) {
    uint32_t state = Load(&thread->state);
    if ((state & (kOsThreadStopped | kOsThreadParked)) != 0) return 1;
    if (Load(&thread->suspendCount) == 0 || Load(&thread->exiting) != 0) return 1;
    OsFutexWait(&thread->state, state, 5000000);
    waited += 5000000;
  }
  return 0;
}

}  // namespace

OsThread* OsCurrentThreadObject() {
  if (t_self != nullptr) return t_self;
  OsThread* thread = NewThreadObject(0);
  if (thread == nullptr) return nullptr;
  thread->threadId = GetCurrentThreadId();
  t_self = thread;
  pthread_setspecific(g_adoptedKey, thread);
  return thread;
}

void OsSetThreadStackSource(OsStackSource source) { __atomic_store_n(&g_stackSource, source, __ATOMIC_RELEASE); }

HANDLE CreateThread(void*, SIZE_T stackSize, LPTHREAD_START_ROUTINE start, void* parameter, DWORD flags,
                    DWORD* threadId) {
  OsThread* thread = start != nullptr ? NewThreadObject((flags & CREATE_SUSPENDED) != 0 ? 1 : 0) : nullptr;
  if (thread == nullptr) {
    SetLastError(start == nullptr ? kOsErrorInvalidParameter : kOsErrorNotEnoughMemory);
    return nullptr;
  }
  thread->start = start;
  thread->parameter = parameter;
  OsObjectAddRef(&thread->header);  // held by the running thread
  if (!StartPthread(thread, stackSize)) {
    OsObjectRelease(&thread->header);
    OsObjectRelease(&thread->header);
    SetLastError(kOsErrorNotEnoughMemory);
    return nullptr;
  }
  while (Load(&thread->threadId) == 0) OsFutexWait(&thread->threadId, 0, -1);
  if (threadId != nullptr) *threadId = thread->threadId;
  return thread;
}

DWORD OsSuspendThread(HANDLE handle) {
  OsThread* thread = ThreadOf(handle);
  if (thread == nullptr || Load(&thread->exiting) != 0) return kFailed;
  if (thread == t_self) return SuspendSelf(thread);
  DWORD previous = __atomic_fetch_add(&thread->suspendCount, 1u, __ATOMIC_ACQ_REL);
  if (previous == 0) syscall(SYS_tgkill, getpid(), thread->threadId, SuspendSignal());
  if (WaitUntilStopped(thread)) return previous;
  OsResumeThread(handle);  // it never stopped: undo, so a late signal finds a count of 0
  return kFailed;
}

DWORD OsResumeThread(HANDLE handle) {
  OsThread* thread = ThreadOf(handle);
  if (thread == nullptr) return kFailed;
  uint32_t count = Load(&thread->suspendCount);
  while (count > 0) {
    if (__atomic_compare_exchange_n(&thread->suspendCount, &count, count - 1, false, __ATOMIC_ACQ_REL,
                                    __ATOMIC_ACQUIRE)) {
      if (count == 1) OsFutexWake(&thread->suspendCount, -1);
      return count;
    }
  }
  return 0;
}

BOOL GetThreadContext(HANDLE handle, CONTEXT* context) {
  OsThread* thread = ThreadOf(handle);
  if (thread == nullptr || context == nullptr) return kFalse;
  if (thread == t_self || (Load(&thread->state) & kOsThreadContextSaved) == 0 || Load(&thread->suspendCount) == 0) {
    SetLastError(kOsErrorInvalidParameter);
    return kFalse;
  }
  *context = thread->savedContext;
  OsContextMachineState(context);
  return kTrue;
}

BOOL GetExitCodeThread(HANDLE handle, DWORD* exitCode) {
  OsThread* thread = ThreadOf(handle);
  if (thread == nullptr || exitCode == nullptr) return kFalse;
  *exitCode = __atomic_load_n(&thread->exitCode, __ATOMIC_ACQUIRE);
  return kTrue;
}

DWORD GetThreadId(HANDLE handle) {
  OsThread* thread = ThreadOf(handle);
  return thread != nullptr ? Load(&thread->threadId) : 0;
}

namespace {
int s_lastPriorityAsked = THREAD_PRIORITY_NORMAL;
}  // namespace

int OsLastThreadPriorityAsked() { return __atomic_load_n(&s_lastPriorityAsked, __ATOMIC_ACQUIRE); }

BOOL SetThreadPriority(HANDLE handle, int priority) {
  __atomic_store_n(&s_lastPriorityAsked, priority, __ATOMIC_RELEASE);
  OsThread* thread = ThreadOf(handle);
  if (thread == nullptr) return kFalse;
  __atomic_store_n(&thread->priority, priority, __ATOMIC_RELEASE);
  return kTrue;
}

int GetThreadPriority(HANDLE handle) {
  OsThread* thread = ThreadOf(handle);
  return thread != nullptr ? __atomic_load_n(&thread->priority, __ATOMIC_ACQUIRE) : THREAD_PRIORITY_ERROR_RETURN;
}

void OsSleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    sched_yield();
    return;
  }
  if (milliseconds == INFINITE) {
    for (;;) pause();
  }
  timespec deadline = OsDeadlineAfter(milliseconds);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}
