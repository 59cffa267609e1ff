// A thread's register context: the named registers the reports print, plus
// the full machine state the stack walker starts from.
#pragma once

#include <ucontext.h>

#include "os/win_types.h"

struct CONTEXT {
  DWORD ContextFlags;
  DWORD64 Rax, Rbx, Rcx, Rdx, Rsi, Rdi, Rbp, Rsp;
  DWORD64 R8, R9, R10, R11, R12, R13, R14, R15;
  DWORD64 Rip, EFlags;
  ucontext_t Native;
  struct _libc_fpstate NativeFloat;
};

// Set in ContextFlags when the state was taken by a signal handler: its
// first address is the interrupted instruction, not a return address.
constexpr DWORD kOsContextFromSignal = 0x80000000;

// Copies a signal handler's state; the copy owns its float state.
void OsContextFromUcontext(const ucontext_t* state, CONTEXT* context);
void OsContextFillRegisters(CONTEXT* context);
// Points the machine state's float pointer at the context's own copy (after
// a CONTEXT was copied as plain bytes).
ucontext_t* OsContextMachineState(CONTEXT* context);

// Captures the calling function's state; the context describes that
// function's frame and stays valid while that function runs.
// A macro because getcontext must run in that function's own frame.
#define OsCaptureContext(context) (getcontext(&(context)->Native), OsContextFillRegisters(context))
