#include "runtime/crash_report.h"

#include "os/fault_signals.h"
#include "os/handle.h"
#include "os/module_info.h"
#include "os/safe_read.h"
#include "runtime/log.h"
#include "runtime/replay/replay.h"
#include "runtime/stack_trace.h"

namespace {

constexpr int kStackWords = 8;

const char* AccessName(ULONG_PTR kind) {
  switch (kind) {
    case 0: return "reading";
    case 1: return "writing";
    case 8: return "executing non-executable";
    default: return "accessing";
  }
}

int IsAccessViolation(const EXCEPTION_RECORD* record) {
  return record->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record->NumberParameters >= 2;
}

void WriteCodeLines(int log, const EXCEPTION_RECORD* record) {
  uint64_t at = reinterpret_cast<uint64_t>(record->ExceptionAddress);
  LogWrite(log, "code 0x%08lx at 0x%016llx", record->ExceptionCode, static_cast<unsigned long long>(at));
  int signal = 0;
  int sender = 0;
  if (OsFaultSender(&signal, &sender))
    LogWrite(log, " (signal %d sent by process %d)", signal, sender);
  else if (IsAccessViolation(record))
    LogWrite(log, " (%s 0x%016llx)", AccessName(record->ExceptionInformation[0]),
             static_cast<unsigned long long>(record->ExceptionInformation[1]));
  LogWriteText(log, "\n");
  char description[512];
  DescribeAddress(at, description, sizeof description);
  LogWrite(log, "rip: %s\n", description);
  if (IsAccessViolation(record) && record->ExceptionInformation[1] != at) {
    DescribeAddress(record->ExceptionInformation[1], description, sizeof description);
    LogWrite(log, "target: %s\n", description);
  }
}

void WriteRegisters(int log, const CONTEXT* c) {
  LogWrite(log, "rax %016llx rbx %016llx rcx %016llx rdx %016llx rsi %016llx rdi %016llx\n", c->Rax, c->Rbx, c->Rcx,
           c->Rdx, c->Rsi, c->Rdi);
  LogWrite(log, "rbp %016llx rsp %016llx r8  %016llx r9  %016llx r10 %016llx r11 %016llx\n", c->Rbp, c->Rsp, c->R8,
           c->R9, c->R10, c->R11);
  LogWrite(log, "r12 %016llx r13 %016llx r14 %016llx r15 %016llx\n", c->R12, c->R13, c->R14, c->R15);
}

void WriteStackWords(int log, uint64_t rsp) {
  uint64_t words[kStackWords];
  int readable[kStackWords];
  LogWriteText(log, "stack:");
  for (int i = 0; i < kStackWords; ++i) {
    readable[i] = OsSafeRead(static_cast<uintptr_t>(rsp + 8u * i), &words[i], sizeof words[i]);
    if (readable[i])
      LogWrite(log, " %016llx", static_cast<unsigned long long>(words[i]));
    else
      LogWriteText(log, " ????????");
  }
  LogWriteText(log, "\n");
  for (int i = 0; i < kStackWords; ++i) {
    OsModule module;
    if (!readable[i] || !OsModuleOf(static_cast<uintptr_t>(words[i]), &module)) continue;
    char description[512];
    DescribeAddress(words[i], description, sizeof description);
    LogWrite(log, "  [rsp+%d] %016llx = %s\n", i * 8, static_cast<unsigned long long>(words[i]), description);
  }
}

}  // namespace

void InstallCrashFilter() {
  OsInstallAltSignalStack();
  OsInstallFaultFilter(CrashFilter);
}

LONG CrashFilter(EXCEPTION_POINTERS* exception) {
  int log = OpenReportLog();
  if (log < 0) return EXCEPTION_CONTINUE_SEARCH;
  LogWriteText(log, "\n=== unhandled exception ===\n");
  WriteCodeLines(log, exception->ExceptionRecord);
  WriteRegisters(log, exception->ContextRecord);
  WriteStackTrace(log, GetCurrentThread(), exception->ContextRecord);
  WriteStackWords(log, exception->ContextRecord->Rsp);
  CloseLog(log);
  ReplayShutdown();
  return EXCEPTION_EXECUTE_HANDLER;
}
