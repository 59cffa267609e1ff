#include "platform/fiber_stack.h"

#include <sys/mman.h>

#include "os/thread.h"
#include "os/virtual_memory.h"
#include "runtime/low_place.h"

namespace {

constexpr size_t kGuardSize = 0x10000;

}  // namespace

int FiberStackPlace(size_t size, const char* label, FiberStack* stack) {
  *stack = FiberStack{};
  auto* block = static_cast<char*>(LowPlace(size + kGuardSize, LowAttemptReserve, nullptr, label));
  if (block == nullptr) return 0;
  if (!OsCommit(block + kGuardSize, size)) {
    OsRelease(block, size + kGuardSize);
    return 0;
  }
  *stack = FiberStack{block, size + kGuardSize, block + kGuardSize, size};
  return 1;
}

void FiberStackRelease(FiberStack* stack) {
  if (stack->block != nullptr) OsRelease(stack->block, stack->blockSize);
  *stack = FiberStack{};
}

void* GameWorkerStack(size_t size) {
  auto* block = static_cast<char*>(LowPlace(size + kGuardSize, LowAttemptCommit, nullptr, "game worker stack"));
  if (block == nullptr) return nullptr;
  mprotect(block, kGuardSize, PROT_NONE);
  return block + kGuardSize;
}

void UseGameWorkerStacks() { OsSetThreadStackSource(GameWorkerStack); }
