// Reports of buffers the game logic was handed above 4 GB, and the audit of
// the process's own addresses.
#include <errno.h>

#include "runtime/arena.h"
#include "runtime/log.h"
#include "runtime/low_place.h"
#include "runtime/low_stack.h"
#include "runtime/stack_trace.h"

extern "C" char __executable_start;

void RuntimeLowCheck(const void* address, size_t size, const char* label) {
  if (address == nullptr) return;
  uint64_t start = reinterpret_cast<uint64_t>(address);
  if (start < kLow4GB && size <= kLow4GB - start) return;
  ArenaInit();
  if (!arena::g_heapCheck) return;
  uint32_t count = g_lowHighSeen.fetch_add(1) + 1;
  if (count <= 32) {
    ReferenceLog("lowmem: HIGH ADDRESS: %s at 0x%016llx (+%llu bytes) is above 4 GB; the 32-bit game code narrows "
                 "such a pointer to 32 bits",
                 label, static_cast<unsigned long long>(start), static_cast<unsigned long long>(size));
    if (count <= 4) ReferenceLogStackTrace("lowmem: where the high address was handed out");
  } else if (count == 33) {
    ReferenceLog("lowmem: more high addresses follow; not logged individually");
  }
}

void LowAuditProcess() {
  int local = 0;
  const char* commandLine = RuntimeLowCommandLineText();
  if (commandLine == nullptr) commandLine = program_invocation_name;
  uint64_t image = reinterpret_cast<uint64_t>(&__executable_start);
  uint64_t stack = reinterpret_cast<uint64_t>(&local);
  uint64_t line = reinterpret_cast<uint64_t>(commandLine);
  uint64_t heap = ArenaBase();
  int low = image < kLow4GB && stack < kLow4GB && line < kLow4GB && heap <= 0xffffffffu;
  ReferenceLog("lowmem: SALTMARROW_HEAP_CHECK=1 audit: image 0x%016llx, stack 0x%016llx, command line 0x%016llx, "
               "game heap 0x%016llx%s",
               static_cast<unsigned long long>(image), static_cast<unsigned long long>(stack),
               static_cast<unsigned long long>(line), static_cast<unsigned long long>(heap),
               low ? " (all below 4 GB)" : " - SOME ARE ABOVE 4 GB: a 32-bit slot in the 32-bit game code cannot hold them");
}
