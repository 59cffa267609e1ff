#define UNW_LOCAL_ONLY
#include "os/stack_walk.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <libunwind.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "os/safe_read.h"

namespace {

pthread_mutex_t g_symbolLock = PTHREAD_MUTEX_INITIALIZER;
Dwfl* g_dwfl;
int g_dwflFailed;

char* g_debugInfoPath;
const Dwfl_Callbacks kCallbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
                                   &g_debugInfoPath};

Dwfl* SymbolsLocked() {
  if (g_dwfl != nullptr || g_dwflFailed) return g_dwfl;
  Dwfl* dwfl = dwfl_begin(&kCallbacks);
  if (dwfl == nullptr || dwfl_linux_proc_report(dwfl, getpid()) != 0 || dwfl_report_end(dwfl, nullptr, nullptr) != 0) {
    if (dwfl != nullptr) dwfl_end(dwfl);
    g_dwflFailed = 1;
    return nullptr;
  }
  g_dwfl = dwfl;
  return dwfl;
}

void CopyText(char* target, size_t size, const char* text) {
  strncpy(target, text != nullptr ? text : "", size - 1);
  target[size - 1] = 0;
}

void Demangle(const char* name, char* target, size_t size) {
  int status = -1;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  CopyText(target, size, status == 0 && readable != nullptr ? readable : name);
  free(readable);
}

void FillLine(Dwfl_Module* module, uint64_t address, OsSymbol* symbol) {
  Dwfl_Line* line = dwfl_module_getsrc(module, address);
  int lineNumber = 0;
  const char* file = line != nullptr ? dwfl_lineinfo(line, nullptr, &lineNumber, nullptr, nullptr, nullptr) : nullptr;
  if (file == nullptr || lineNumber <= 0) return;
  CopyText(symbol->file, sizeof symbol->file, file);
  symbol->line = static_cast<uint32_t>(lineNumber);
}

int SymbolizeLocked(uint64_t address, int exact, OsSymbol* symbol) {
  Dwfl* dwfl = SymbolsLocked();
  Dwfl_Module* module = dwfl != nullptr ? dwfl_addrmodule(dwfl, address) : nullptr;
  if (module == nullptr) return 0;
  GElf_Off offset = 0;
  GElf_Sym elfSymbol;
  const char* name = dwfl_module_addrinfo(module, address, &offset, &elfSymbol, nullptr, nullptr, nullptr);
  if (name == nullptr) return 0;
  Demangle(name, symbol->name, sizeof symbol->name);
  symbol->displacement = offset;
  // A return address may already belong to the next line or function.
  FillLine(module, exact ? address : address - 1, symbol);
  return 1;
}

}  // namespace

namespace {

int Walk(CONTEXT* context, uint64_t* frames, int max) {
  unw_cursor_t cursor;
  int flags = (context->ContextFlags & kOsContextFromSignal) != 0 ? UNW_INIT_SIGNAL_FRAME : 0;
  int started = unw_init_local2(&cursor, OsContextMachineState(context), flags);
  if (started < 0) return started;
  int count = 0;
  while (count < max) {
    unw_word_t pc = 0;
    if (unw_get_reg(&cursor, UNW_REG_IP, &pc) < 0 || pc == 0) break;
    frames[count++] = pc;
    if (unw_step(&cursor) <= 0) break;
  }
  return count;
}

// libunwind cannot start at an address no mapping holds (pc 0 after a call
// through a null pointer): the caller's return address is still on the top
// of the stack, so the walk goes on from there as from a return.
int WalkFromReturnAddress(const CONTEXT* context, uint64_t* frames, int max) {
  uint64_t returnAddress = 0;
  if (max < 2 || !OsSafeRead(static_cast<uintptr_t>(context->Rsp), &returnAddress, sizeof returnAddress)) return -1;
  CONTEXT caller = *context;
  caller.ContextFlags &= ~kOsContextFromSignal;
  caller.Native.uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(returnAddress);
  caller.Native.uc_mcontext.gregs[REG_RSP] = static_cast<greg_t>(context->Rsp + 8);
  OsContextFillRegisters(&caller);
  frames[0] = context->Rip;
  int count = Walk(&caller, frames + 1, max - 1);
  return count < 0 ? 1 : count + 1;
}

int InNoMapping(uint64_t address) {
  uint8_t byte;
  return address == 0 || !OsSafeRead(static_cast<uintptr_t>(address), &byte, 1);
}

}  // namespace

int OsWalkStack(CONTEXT* context, uint64_t* frames, int max, int* restarted) {
  int restart = (context->ContextFlags & kOsContextFromSignal) != 0 && InNoMapping(context->Rip);
  int count = restart ? WalkFromReturnAddress(context, frames, max) : -1;
  if (count < 0) {
    restart = 0;
    count = Walk(context, frames, max);
  }
  if (restarted != nullptr) *restarted = restart;
  return count;
}

int OsSymbolize(uint64_t address, int exact, OsSymbol* symbol) {
  memset(symbol, 0, sizeof *symbol);
  pthread_mutex_lock(&g_symbolLock);
  int found = SymbolizeLocked(address, exact, symbol);
  pthread_mutex_unlock(&g_symbolLock);
  return found;
}

int OsPrepareSymbols() {
  pthread_mutex_lock(&g_symbolLock);
  int ready = SymbolsLocked() != nullptr;
  pthread_mutex_unlock(&g_symbolLock);
  return ready;
}
