#include "os/stack_switch.h"

#include <ucontext.h>

#include <cstdint>

#if defined(SM_SANITIZE)
#include <sanitizer/common_interface_defs.h>
#endif
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace {

struct SwitchCall {
  int (*function)(void*);
  void* argument;
  int result;
  ucontext_t caller;
  const void* callerStackBottom;
  size_t callerStackSize;
};

SwitchCall* g_switchCall;
void* g_switchedBase;
size_t g_switchedSize;

void RunSwitched(unsigned int high, unsigned int low) {
  auto* call = reinterpret_cast<SwitchCall*>((static_cast<uintptr_t>(high) << 32) | low);
#if defined(SM_SANITIZE)
  __sanitizer_finish_switch_fiber(nullptr, &call->callerStackBottom, &call->callerStackSize);
#endif
  call->result = call->function(call->argument);
#if defined(SM_SANITIZE)
  __sanitizer_start_switch_fiber(nullptr, call->callerStackBottom, call->callerStackSize);
#endif
}

}  // namespace

int OsRunOnStack(void* stackBase, size_t stackSize, int (*function)(void*), void* argument) {
  SwitchCall call{function, argument, 0, {}, nullptr, 0};
  ucontext_t context;
  getcontext(&context);
  context.uc_stack.ss_sp = stackBase;
  context.uc_stack.ss_size = stackSize;
  context.uc_link = &call.caller;
  auto address = reinterpret_cast<uintptr_t>(&call);
  makecontext(&context, reinterpret_cast<void (*)()>(RunSwitched), 2,
              static_cast<unsigned int>(address >> 32), static_cast<unsigned int>(address));
  SwitchCall* outer = g_switchCall;
  void* outerBase = g_switchedBase;
  size_t outerSize = g_switchedSize;
  g_switchCall = &call;
  g_switchedBase = stackBase;
  g_switchedSize = stackSize;
#if defined(SM_SANITIZE)
  void* fakeStack = nullptr;
  __sanitizer_start_switch_fiber(&fakeStack, stackBase, stackSize);
#endif
#if defined(__SANITIZE_THREAD__)
  void* callerFiber = __tsan_get_current_fiber();
  void* switchedFiber = __tsan_create_fiber(0);
  __tsan_switch_to_fiber(switchedFiber, 0);
#endif
  swapcontext(&call.caller, &context);
#if defined(__SANITIZE_THREAD__)
  __tsan_switch_to_fiber(callerFiber, 0);
  __tsan_destroy_fiber(switchedFiber);
#endif
#if defined(SM_SANITIZE)
  __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
  g_switchCall = outer;
  g_switchedBase = outerBase;
  g_switchedSize = outerSize;
  return call.result;
}

void* OsSwitchedStackBase() { return g_switchedBase; }
size_t OsSwitchedStackSize() { return g_switchedSize; }
