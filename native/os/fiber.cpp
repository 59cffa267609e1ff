#include "os/fiber.h"

#include <ucontext.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

struct OsFiber {
  ucontext_t context;
  OsFiberStart start;
  void* argument;
  const void* stackBottom;  // the thread's own fiber learns its bounds at the first switch
  size_t stackSize;
  void* fakeStack;          // AddressSanitizer's state while switched away
  void* tsanFiber;
  int isThread;
};

namespace {

thread_local OsFiber* t_current;
thread_local OsFiber* t_previous;

// Called on the fiber that has just started running again.
void FinishSwitch(OsFiber* self) {
#if defined(__SANITIZE_ADDRESS__)
  const void** bottom = t_previous != nullptr ? &t_previous->stackBottom : nullptr;
  size_t* size = t_previous != nullptr ? &t_previous->stackSize : nullptr;
  __sanitizer_finish_switch_fiber(self->fakeStack, bottom, size);
#else
  (void)self;
#endif
}

void FiberEntry(unsigned int high, unsigned int low) {
  auto* self = reinterpret_cast<OsFiber*>((static_cast<uintptr_t>(high) << 32) | low);
  FinishSwitch(self);
  self->start(self->argument);
  // Nothing to return to: a fiber ends by switching away for good.
  abort();
}

}  // namespace

OsFiber* OsConvertThreadToFiber() {
  if (t_current != nullptr) return nullptr;
  auto* fiber = new (std::nothrow) OsFiber{};
  if (fiber == nullptr) return nullptr;
  fiber->isThread = 1;
#if defined(__SANITIZE_THREAD__)
  fiber->tsanFiber = __tsan_get_current_fiber();
#endif
  t_current = fiber;
  return fiber;
}

int OsConvertFiberToThread() {
  OsFiber* fiber = t_current;
  if (fiber == nullptr || !fiber->isThread) return 0;
  t_current = nullptr;
  t_previous = nullptr;
  delete fiber;
  return 1;
}

OsFiber* OsCurrentFiber() { return t_current; }

OsFiber* OsCreateFiber(void* stackBase, size_t stackSize, OsFiberStart start, void* argument) {
  if (stackBase == nullptr || stackSize == 0 || start == nullptr) return nullptr;
  auto* fiber = new (std::nothrow) OsFiber{};
  if (fiber == nullptr) return nullptr;
  if (getcontext(&fiber->context) != 0) {
    delete fiber;
    return nullptr;
  }
  fiber->start = start;
  fiber->argument = argument;
  fiber->stackBottom = stackBase;
  fiber->stackSize = stackSize;
  fiber->context.uc_stack.ss_sp = stackBase;
  fiber->context.uc_stack.ss_size = stackSize;
  fiber->context.uc_link = nullptr;
  auto address = reinterpret_cast<uintptr_t>(fiber);
  makecontext(&fiber->context, reinterpret_cast<void (*)()>(FiberEntry), 2, static_cast<unsigned int>(address >> 32),
              static_cast<unsigned int>(address));
#if defined(__SANITIZE_THREAD__)
  fiber->tsanFiber = __tsan_create_fiber(0);
#endif
  return fiber;
}

void OsSwitchToFiber(OsFiber* fiber) {
  OsFiber* from = t_current;
  if (fiber == nullptr || from == nullptr || fiber == from) return;
  t_previous = from;
  t_current = fiber;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_start_switch_fiber(&from->fakeStack, fiber->stackBottom, fiber->stackSize);
#endif
#if defined(__SANITIZE_THREAD__)
  __tsan_switch_to_fiber(fiber->tsanFiber, 0);
#endif
  swapcontext(&from->context, &fiber->context);
  FinishSwitch(from);
}

void OsDeleteFiber(OsFiber* fiber) {
  if (fiber == nullptr || fiber == t_current || fiber->isThread) return;
#if defined(__SANITIZE_THREAD__)
  __tsan_destroy_fiber(fiber->tsanFiber);
#endif
  if (t_previous == fiber) t_previous = nullptr;
  delete fiber;
}
