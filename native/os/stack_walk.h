// Stack walks with libunwind from a captured or signal context (no
// allocation, safe while other threads are stopped), and names, source
// files and lines for the addresses with libdw (allocates: run it after the
// walk).
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/thread_context.h"

constexpr int kOsMaxStackFrames = 64;

// Fills up to max program counters, outermost last; the count, or a
// negative libunwind code when the walk cannot start. A first address in no
// mapping (a call through a null pointer) is kept as frame 0 and the walk
// starts again from the return address at the stack pointer; restarted, when
// given, says whether it did.
int OsWalkStack(CONTEXT* context, uint64_t* frames, int max, int* restarted = nullptr);

struct OsSymbol {
  char name[512];
  uint64_t displacement;
  char file[512];
  uint32_t line;  // 0 when no line is known
};

// 1 with the symbol holding the address (demangled), else 0. exact says the
// address is an instruction (frame 0 of a signal context), not a return
// address, for the line look-up.
int OsSymbolize(uint64_t address, int exact, OsSymbol* symbol);
// Reports the loaded modules to libdw ahead of need; the first look-up
// otherwise does it. 0 when libdw cannot read them.
int OsPrepareSymbols();
