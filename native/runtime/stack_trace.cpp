#include "runtime/stack_trace.h"

#include <cstdlib>

#include "os/handle.h"
#include "os/module_info.h"
#include "os/process_info.h"
#include "os/stack_walk.h"
#include "runtime/format.h"
#include "runtime/image.h"
#include "runtime/log.h"

namespace {

constexpr int32_t kDefaultTraceLimit = 8;
constexpr uint64_t kImageCodeStart = 0x401000;
constexpr uint64_t kImageCodeEnd = 0x4fefc5;
constexpr uint64_t kImageDataStart = 0x4ff000;
constexpr uint64_t kImageDataEnd = 0x717000;

int32_t g_traceLimit;
uint32_t g_traceCount;

int32_t ReadTraceLimit() {
  char text[16];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_TRACE_LIMIT", text, sizeof text);
  if (length == 0 || length >= sizeof text) return kDefaultTraceLimit;
  long long value = strtoll(text, nullptr, 10);
  if (value <= 0) return kDefaultTraceLimit;
  return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

int32_t TraceLimit() {
  int32_t limit = __atomic_load_n(&g_traceLimit, __ATOMIC_ACQUIRE);
  if (limit == 0) {
    limit = ReadTraceLimit();
    __atomic_store_n(&g_traceLimit, limit, __ATOMIC_RELEASE);
  }
  return limit;
}

void ImageNote(uint64_t address, char* note, size_t size) {
  note[0] = 0;
  if (address >= kImageCodeStart && address < kImageCodeEnd) {
    uint32_t start = 0;
    const char* name = NameOriginalFunction(static_cast<uint32_t>(address), &start);
    if (name != nullptr)
      OriginalSnprintf(note, size,
                       "STALE ORIGINAL CODE ADDRESS: %s+0x%lx (original function at 0x%08lx); a data dword "
                       "gen_globals kept numeric, or a literal in a recovered body",
                       name, static_cast<uint32_t>(address - start), start);
    else
      OriginalSnprintf(note, size, "%s", "stale original .text address, no function known there");
  } else if (address >= kImageDataStart && address < kImageDataEnd) {
    uint32_t offset = 0;
    const char* name = GlobalsNameOf(static_cast<uint32_t>(address), &offset);
    if (name != nullptr)
      OriginalSnprintf(note, size,
                       "STALE ORIGINAL DATA ADDRESS: %s+0x%lx; since Stage 5a the data lives in the variables, "
                       "nothing is mapped there",
                       name, offset);
    else
      OriginalSnprintf(note, size, "%s", "stale original data address (unnamed)");
  }
}

void WriteFrame(int log, int number, uint64_t pc, int exact) {
  OsSymbol symbol;
  if (!OsSymbolize(pc, exact, &symbol)) {
    char description[512];
    DescribeAddress(pc, description, sizeof description);
    LogWrite(log, "  #%-2d 0x%016llx %s\n", number, static_cast<unsigned long long>(pc), description);
  } else if (symbol.line != 0) {
    LogWrite(log, "  #%-2d %s+0x%llx  (%s:%lu)\n", number, symbol.name,
             static_cast<unsigned long long>(symbol.displacement), symbol.file, symbol.line);
  } else {
    LogWrite(log, "  #%-2d %s+0x%llx\n", number, symbol.name, static_cast<unsigned long long>(symbol.displacement));
  }
}

}  // namespace

int CollectStackTrace(CONTEXT* context, uint64_t* frames, int max, int* restarted) {
  return OsWalkStack(context, frames, max, restarted);
}

void WriteCollectedStackTrace(int log, const uint64_t* frames, int count, int fromSignal, int restarted) {
  if (count < 0) {
    LogWrite(log, "stack trace: libunwind cannot start the walk (%d)\n", count);
    return;
  }
  LogWrite(log, "stack trace (libunwind/libdw; frames in this executable named from its DWARF debug info%s):\n",
           restarted ? "; frame 0 lies in no mapping, so the walk starts again from the return address at the stack "
                       "pointer"
                     : "");
  for (int i = 0; i < count; ++i) WriteFrame(log, i, frames[i], i == 0 && fromSignal);
}

void WriteStackTrace(int log, HANDLE, CONTEXT* context) {
  uint64_t frames[kOsMaxStackFrames];
  int restarted = 0;
  int count = CollectStackTrace(context, frames, kOsMaxStackFrames, &restarted);
  WriteCollectedStackTrace(log, frames, count, (context->ContextFlags & kOsContextFromSignal) != 0, restarted);
}

void ReferenceLogStackTrace(const char* tag) {
  int32_t limit = TraceLimit();
  uint32_t count = __atomic_add_fetch(&g_traceCount, 1u, __ATOMIC_ACQ_REL);
  if (count > static_cast<uint32_t>(limit)) return;
  CONTEXT context;
  OsCaptureContext(&context);
  int log = OpenLog("a");
  if (log < 0) return;
  LogWrite(log, "%s: caller trace\n", tag);
  WriteStackTrace(log, GetCurrentThread(), &context);
  CloseLog(log);
}

void DescribeAddress(uint64_t address, char* buffer, size_t size) {
  if (size == 0) return;
  char note[256];
  ImageNote(address, note, sizeof note);
  const char* separator = note[0] != 0 ? " -- " : "";
  OsModule module;
  if (OsModuleOf(static_cast<uintptr_t>(address), &module) && module.path[0] != 0) {
    OriginalSnprintf(buffer, size, "%s+0x%llx%s%s%s", OsModuleFileName(&module),
                     static_cast<unsigned long long>(address - module.base),
                     module.isExecutable ? " (recovered or runtime code; resolve with libdw)" : "", separator, note);
  } else {
    OriginalSnprintf(buffer, size, "no module (heap, stack or unmapped memory)%s%s", separator, note);
  }
}
