// The scheduler's diagnostic texts: names of workers, states, locks and
// callers, wait chains, and the one-line descriptions of mismatch reports.
#include <cstdarg>

#include "os/process_info.h"
#include "platform/lockstep_state.h"
#include "runtime/format.h"
#include "runtime/image.h"
#include "runtime/image_state.h"

namespace {

constexpr int kChainLinks = 9;

const char* YieldSite(const LockstepWorker* worker) {
  const char* site = LoadShared(&worker->lastYield);
  return site != nullptr ? site : "-";
}

// The owner part of one chain link; the next lock when the owner is a
// worker still waiting, else null.
CRITICAL_SECTION* DescribeOwner(const CRITICAL_SECTION* lock, char* buffer, size_t size, size_t* used) {
  uint32_t owner = OwnerOf(lock);
  LockstepWorker* worker = WorkerByThread(owner);
  if (worker != nullptr) {
    int32_t state = LoadShared(&worker->state);
    Append(buffer, size, used, "worker %d (%s, thread %lu, %s, suspend %lu, parked at %s)", WorkerIndex(worker),
           WorkerName(worker), worker->threadId, StateName(state), LoadShared(&worker->suspendCount),
           YieldSite(worker));
    return state == kWorkerParked || state == kWorkerRunning ? LoadShared(&worker->waitedLock) : nullptr;
  }
  if (owner == 0) Append(buffer, size, used, "nobody");
  else if (owner == LoadShared(&g_mainThread)) Append(buffer, size, used, "the main thread");
  else Append(buffer, size, used, "thread %lu (not a lock-step worker)", owner);
  return nullptr;
}

}  // namespace

void Append(char* buffer, size_t size, size_t* used, const char* format, ...) {
  if (size == 0 || *used >= size - 1) return;
  va_list arguments;
  va_start(arguments, format);
  int length = OriginalVsnprintf(buffer + *used, size - *used, format, arguments);
  va_end(arguments);
  if (length < 0) return;
  size_t room = size - *used - 1;
  *used += static_cast<size_t>(length) < room ? static_cast<size_t>(length) : room;
}

const char* WorkerName(const LockstepWorker* worker) {
  return worker->name != nullptr ? worker->name : "?";
}

const char* StateName(int32_t state) {
  switch (state) {
    case kWorkerParked: return "PARKED";
    case kWorkerRunning: return "RUNNING";
    case kWorkerFinished: return "FINISHED";
    case kWorkerFree: return "FREE";
    default: return "UNUSED";
  }
}

const char* LockName(const CRITICAL_SECTION* lock, char* buffer, size_t size) {
  auto native = reinterpret_cast<uint64_t>(lock);
  uint64_t canonical = GlobalsCanonicalWord(native);
  uint32_t offset = 0;
  const char* name = canonical != native && canonical <= 0xFFFFFFFFull
                         ? GlobalsNameOf(static_cast<uint32_t>(canonical), &offset)
                         : nullptr;
  if (name == nullptr) OriginalSnprintf(buffer, size, "lock %p", lock);
  else if (offset != 0) OriginalSnprintf(buffer, size, "%s+0x%lx", name, offset);
  else OriginalSnprintf(buffer, size, "%s", name);
  return buffer;
}

const char* CallerName(const void* address, char* buffer, size_t size) {
  auto native = reinterpret_cast<uint64_t>(address);
  const OriginalImageTables& tables = ActiveImageTables();
  const OriginalCodeSymbol* nearest = nullptr;
  for (uint32_t i = 0; i < tables.codeSymbolCount; ++i) {
    const OriginalCodeSymbol& symbol = tables.codeSymbols[i];
    if (symbol.nativeFunction <= native && (nearest == nullptr || symbol.nativeFunction > nearest->nativeFunction))
      nearest = &symbol;
  }
  if (nearest == nullptr) OriginalSnprintf(buffer, size, "%p", address);
  else
    OriginalSnprintf(buffer, size, "%p (near %s+0x%lx)", address, nearest->name,
                     static_cast<uint32_t>(native - nearest->nativeFunction));
  return buffer;
}

const char* DescribeWaitChain(CRITICAL_SECTION* lock, char* buffer, size_t size) {
  size_t used = 0;
  if (size > 0) buffer[0] = 0;
  const CRITICAL_SECTION* link = lock;
  for (int i = 0; link != nullptr && i < kChainLinks; ++i) {
    char name[128];
    Append(buffer, size, &used, "%s%s owned by ", i > 0 ? " which waits for " : "", LockName(link, name, sizeof name));
    link = DescribeOwner(link, buffer, size, &used);
  }
  return buffer;
}

char* LockstepDescribeCurrentThread(char* buffer, size_t size) {
  uint32_t self = GetCurrentThreadId();
  if (self == LoadShared(&g_mainThread)) {
    OriginalSnprintf(buffer, size, "the main thread (%lu) at %s", self, LoadShared(&g_mainAt));
    return buffer;
  }
  LockstepWorker* worker = WorkerByThread(self);
  if (worker == nullptr) {
    OriginalSnprintf(buffer, size, "thread %lu (not a lock-step thread: its calls are never recorded)", self);
    return buffer;
  }
  OriginalSnprintf(buffer, size, "worker %d (%s, thread %lu, %s, %s; last yield %s)", WorkerIndex(worker),
                   WorkerName(worker), self, StateName(LoadShared(&worker->state)),
                   LoadShared(&g_stepping) == self ? "inside its slice" : "NOT inside a slice", YieldSite(worker));
  return buffer;
}

char* LockstepDescribeSchedule(char* buffer, size_t size) {
  size_t used = 0;
  if (size > 0) buffer[0] = 0;
  Append(buffer, size, &used, "main thread %lu at %s; stepping %lu", LoadShared(&g_mainThread), LoadShared(&g_mainAt),
         LoadShared(&g_stepping));
  int count = LockstepWorkerCount();
  for (int i = 0; i < count; ++i) {
    LockstepWorker* worker = &g_workers[i];
    char name[128] = "nothing";
    CRITICAL_SECTION* waited = LoadShared(&worker->waitedLock);
    if (waited != nullptr) LockName(waited, name, sizeof name);
    Append(buffer, size, &used, "; worker %d (%s, thread %lu, %s, suspend %lu, last yield %s, waiting for %s)", i,
           WorkerName(worker), worker->threadId, StateName(LoadShared(&worker->state)),
           LoadShared(&worker->suspendCount), YieldSite(worker), name);
  }
  return buffer;
}
