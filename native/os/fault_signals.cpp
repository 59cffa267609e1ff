#include "os/fault_signals.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
// A fault this close below or above the stack pointer is taken for an
// overflow into the guard page.
constexpr uint64_t kStackOverflowReach = 65536;

// The report may take a lock a crashed thread holds (the allocator's, in a
// symbol look-up): after this long the process ends by its signal anyway.
constexpr unsigned kFaultReportSeconds = 10;

thread_local void* t_altStack;
OsFaultFilter g_filter;
void (*g_onDeadline)();
int g_faultInProgress;
int g_faultSignal;
int g_senderPid = -1;  // -1: the fault was raised by an instruction

// Mended: kill, sigqueue and tgkill give codes at or below 0 (SI_USER,
// SI_QUEUE, SI_TKILL); their siginfo holds the sender, not a faulting
// address, so the report names the sender instead of an address.
int SentByProcess(const siginfo_t* info) { return info != nullptr && info->si_code <= 0; }

void DieByFaultSignal() { OsDieBySignal(g_faultSignal); }

void OnDeadline(int) {
  if (g_onDeadline != nullptr) g_onDeadline();
  _exit(3);
}

void OnFault(int signal, siginfo_t* info, void* machineState) {
  if (__atomic_exchange_n(&g_faultInProgress, 1, __ATOMIC_ACQ_REL) != 0) {
    for (;;) pause();  // another thread reports; it ends the process
  }
  g_faultSignal = signal;
  g_senderPid = SentByProcess(info) ? static_cast<int>(info->si_pid) : -1;
  OsArmDeadline(kFaultReportSeconds, DieByFaultSignal);
  CONTEXT context;
  OsContextFromUcontext(static_cast<const ucontext_t*>(machineState), &context);
  EXCEPTION_RECORD record;
  OsExceptionFromSignal(signal, info, &context, &record);
  EXCEPTION_POINTERS pointers{&record, &context};
  OsFaultFilter filter = __atomic_load_n(&g_filter, __ATOMIC_ACQUIRE);
  if (filter != nullptr) filter(&pointers);
  OsDieBySignal(signal);
}

DWORD FloatCode(int code) {
  switch (code) {
    case FPE_INTDIV: return EXCEPTION_INT_DIVIDE_BY_ZERO;
    case FPE_INTOVF: return EXCEPTION_INT_OVERFLOW;
    case FPE_FLTDIV: return EXCEPTION_FLT_DIVIDE_BY_ZERO;
    case FPE_FLTOVF: return EXCEPTION_FLT_OVERFLOW;
    case FPE_FLTUND: return EXCEPTION_FLT_UNDERFLOW;
    case FPE_FLTRES: return EXCEPTION_FLT_INEXACT_RESULT;
    default: return EXCEPTION_FLT_INVALID_OPERATION;
  }
}

void FillAccessViolation(const siginfo_t* info, const CONTEXT* context, EXCEPTION_RECORD* record) {
  uint64_t target = reinterpret_cast<uint64_t>(info->si_addr);
  uint64_t error = static_cast<uint64_t>(context->Native.uc_mcontext.gregs[REG_ERR]);
  uint64_t distance = target > context->Rsp ? target - context->Rsp : context->Rsp - target;
  record->ExceptionCode = distance < kStackOverflowReach ? EXCEPTION_STACK_OVERFLOW : EXCEPTION_ACCESS_VIOLATION;
  record->NumberParameters = 2;
  // Page-fault error code: bit 1 a write, bit 4 an instruction fetch.
  record->ExceptionInformation[0] = (error & 0x10) != 0 ? 8 : (error & 0x2) != 0 ? 1 : 0;
  record->ExceptionInformation[1] = static_cast<ULONG_PTR>(target);
}

}  // namespace

int OsInstallAltSignalStack() {
  if (t_altStack != nullptr) return 1;
  void* memory = mmap(nullptr, kOsAltSignalStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return 0;
  stack_t stack{};
  stack.ss_sp = memory;
  stack.ss_size = kOsAltSignalStackSize;
  if (sigaltstack(&stack, nullptr) != 0) {
    munmap(memory, kOsAltSignalStackSize);
    return 0;
  }
  t_altStack = memory;
  return 1;
}

void OsReleaseAltSignalStack() {
  if (t_altStack == nullptr) return;
  stack_t stack{};
  stack.ss_flags = SS_DISABLE;
  if (sigaltstack(&stack, nullptr) != 0) return;  // still in use by a handler
  munmap(t_altStack, kOsAltSignalStackSize);
  t_altStack = nullptr;
}

void OsInstallFaultFilter(OsFaultFilter filter) {
  __atomic_store_n(&g_filter, filter, __ATOMIC_RELEASE);
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : kFaultSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kFaultSignals) sigaction(signal, &action, nullptr);
}

void OsExceptionFromSignal(int signal, const siginfo_t* info, const CONTEXT* context, EXCEPTION_RECORD* record) {
  *record = EXCEPTION_RECORD{};
  record->ExceptionAddress = reinterpret_cast<PVOID>(context->Rip);
  switch (signal) {
    case SIGSEGV:
    case SIGBUS:
      if (SentByProcess(info))
        record->ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
      else
        FillAccessViolation(info, context, record);
      break;
    case SIGFPE: record->ExceptionCode = FloatCode(info->si_code); break;
    case SIGILL: record->ExceptionCode = EXCEPTION_ILLEGAL_INSTRUCTION; break;
    case SIGTRAP: record->ExceptionCode = EXCEPTION_BREAKPOINT; break;
    default: record->ExceptionCode = STATUS_FATAL_APP_EXIT; break;
  }
}

int OsFaultSender(int* signal, int* pid) {
  if (g_senderPid < 0) return 0;
  *signal = g_faultSignal;
  *pid = g_senderPid;
  return 1;
}

void OsArmDeadline(unsigned seconds, void (*onExpiry)()) {
  g_onDeadline = onExpiry;
  struct sigaction action {};
  action.sa_handler = OnDeadline;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  alarm(seconds);
}

void OsDieBySignal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  syscall(SYS_tgkill, getpid(), syscall(SYS_gettid), signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  _exit(128 + signal);  // not reached: the unblocked signal ends the process
}
