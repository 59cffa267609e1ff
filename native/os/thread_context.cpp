#include "os/thread_context.h"

#include <cstring>

void OsContextFillRegisters(CONTEXT* context) {
  const greg_t* r = context->Native.uc_mcontext.gregs;
  context->ContextFlags = CONTEXT_FULL;
  context->Rax = static_cast<DWORD64>(r[REG_RAX]);
  context->Rbx = static_cast<DWORD64>(r[REG_RBX]);
  context->Rcx = static_cast<DWORD64>(r[REG_RCX]);
  context->Rdx = static_cast<DWORD64>(r[REG_RDX]);
  context->Rsi = static_cast<DWORD64>(r[REG_RSI]);
  context->Rdi = static_cast<DWORD64>(r[REG_RDI]);
  context->Rbp = static_cast<DWORD64>(r[REG_RBP]);
  context->Rsp = static_cast<DWORD64>(r[REG_RSP]);
  context->R8 = static_cast<DWORD64>(r[REG_R8]);
  context->R9 = static_cast<DWORD64>(r[REG_R9]);
  context->R10 = static_cast<DWORD64>(r[REG_R10]);
  context->R11 = static_cast<DWORD64>(r[REG_R11]);
  context->R12 = static_cast<DWORD64>(r[REG_R12]);
  context->R13 = static_cast<DWORD64>(r[REG_R13]);
  context->R14 = static_cast<DWORD64>(r[REG_R14]);
  context->R15 = static_cast<DWORD64>(r[REG_R15]);
  context->Rip = static_cast<DWORD64>(r[REG_RIP]);
  context->EFlags = static_cast<DWORD64>(r[REG_EFL]);
}

void OsContextFromUcontext(const ucontext_t* state, CONTEXT* context) {
  memcpy(&context->Native, state, sizeof context->Native);
  if (state->uc_mcontext.fpregs != nullptr)
    memcpy(&context->NativeFloat, state->uc_mcontext.fpregs, sizeof context->NativeFloat);
  else
    memset(&context->NativeFloat, 0, sizeof context->NativeFloat);
  context->Native.uc_mcontext.fpregs = &context->NativeFloat;
  OsContextFillRegisters(context);
  context->ContextFlags |= kOsContextFromSignal;
}

ucontext_t* OsContextMachineState(CONTEXT* context) {
  context->Native.uc_mcontext.fpregs = &context->NativeFloat;
  return &context->Native;
}
