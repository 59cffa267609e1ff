#include "runtime/hang_watchdog.h"

#include <unistd.h>

#include <cstdlib>

#include "os/fault_signals.h"
#include "os/handle.h"
#include "os/process_info.h"
#include "os/stack_walk.h"
#include "os/thread.h"
#include "runtime/log.h"
#include "runtime/stack_trace.h"

namespace {

constexpr DWORD kPollMilliseconds = 500;
constexpr int kHangExitCode = 3;
// The stopped main thread may hold a lock the symbol look-up needs (the
// allocator's): the report gets this long, then the process ends with 3.
constexpr unsigned kReportSeconds = 5;

HANDLE g_watchdogMainThread;

uint32_t ReadHangLimit() {
  char text[16];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_HANG_AFTER_MS", text, sizeof text);
  if (length == 0 || length >= sizeof text) return 0;
  long long value = strtoll(text, nullptr, 10);
  if (value <= 0) return 0;
  return value > static_cast<long long>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(value);
}

const char* (*g_hangPlace)();

const char* LastKnownPlace() {
  const char* (*place)() = __atomic_load_n(&g_hangPlace, __ATOMIC_ACQUIRE);
  const char* where = place != nullptr ? place() : nullptr;
  return where != nullptr ? where : "unknown";
}

// Nothing here allocates or takes a lock while the main thread is stopped
// until its stack has been walked; the names come after, under the deadline.
// Mended: a main thread that cannot be stopped (a ptrace stop, the signal
// blocked, an uninterruptible sleep) is still reported, and the process still
// ends with 3.
void ReportHang(uint32_t limit) {
  int stopped = OsSuspendThread(g_watchdogMainThread) != 0xFFFFFFFF;
  CONTEXT context;
  uint64_t frames[kOsMaxStackFrames];
  int count = -1;
  int restarted = 0;
  if (stopped && GetThreadContext(g_watchdogMainThread, &context))
    count = CollectStackTrace(&context, frames, kOsMaxStackFrames, &restarted);
  OsArmDeadline(kReportSeconds, nullptr);
  int log = OpenReportLog();
  if (log >= 0) {
    LogWrite(log, "\n=== hang: no frame presented for %lu ms (%ld frames so far); the main thread:\n", limit,
             static_cast<int32_t>(__atomic_load_n(&g_framesPresented, __ATOMIC_ACQUIRE)));
    if (stopped)
      WriteCollectedStackTrace(log, frames, count, 1, restarted);
    else
      LogWrite(log, "the main thread did not stop within 2 s; last known place: %s\n", LastKnownPlace());
    CloseLog(log);
  }
  _exit(kHangExitCode);
}

}  // namespace

DWORD HangWatchdog(void* limitMilliseconds) {
  uint32_t limit = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(limitMilliseconds));
  uint32_t frames = __atomic_load_n(&g_framesPresented, __ATOMIC_ACQUIRE);
  uint32_t quiet = 0;
  for (;;) {
    OsSleep(kPollMilliseconds);
    uint32_t now = __atomic_load_n(&g_framesPresented, __ATOMIC_ACQUIRE);
    if (now != frames) {
      frames = now;
      quiet = 0;
      continue;
    }
    quiet += kPollMilliseconds;
    if (quiet >= limit) {
      ReportHang(limit);
      return 0;
    }
  }
}

void SetHangPlaceSource(const char* (*place)()) { __atomic_store_n(&g_hangPlace, place, __ATOMIC_RELEASE); }

void StartHangWatchdog() {
  uint32_t limit = ReadHangLimit();
  if (limit == 0) return;
  if (!DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_watchdogMainThread, 0, kFalse,
                       DUPLICATE_SAME_ACCESS))
    return;
  OsPrepareSymbols();
  HANDLE thread = CreateThread(nullptr, 0, HangWatchdog, reinterpret_cast<void*>(static_cast<uintptr_t>(limit)), 0,
                               nullptr);
  if (thread == nullptr) return;
  OsCloseHandle(thread);
  ReferenceLog("watchdog: SALTMARROW_HANG_AFTER_MS=%lu; the main thread's stack is logged if no frame is presented for "
               "that long",
               limit);
}
