// Process entry: the game logic runs on a stack below 4 GB, because its
// 32-bit fields may hold the addresses of its locals.
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/startup.h"
#include "os/process_info.h"
#include "os/stack_switch.h"
#include "os/thread.h"
#include "runtime/low_place.h"
#include "runtime/low_stack.h"

namespace {

struct EntryArguments {
  char* commandLine;
};

// Worker threads' stacks are game-visible too.
void* PlaceThreadStack(size_t size) { return RuntimeLowAlloc(size, "thread stack"); }

int RunWinMain(void* argument) {
  auto* entry = static_cast<EntryArguments*>(argument);
  return WinMain(OsExecutableInstance(), nullptr, entry->commandLine, SW_SHOWDEFAULT);
}

}  // namespace

int main(int argc, char** argv) {
  OsEnsureFixedAddressLayout(argv);
  OsSetThreadStackSource(PlaceThreadStack);
  EntryArguments entry{RuntimeLowCommandLine(argc, argv)};
  LowStack stack = RuntimePlaceLowStack(kGameStackSize);
  if (entry.commandLine == nullptr || stack.base == nullptr) {
    fputs("saltmarrow-reference: no memory below 4 GB for the game's stack\n", stderr);
    return 1;
  }
  // exit() rather than a return, so the clean-ups registered at exit run
  // while the process is still whole.
  exit(OsRunOnStack(stack.base, stack.size, RunWinMain, &entry));
}
