#include "gfx/pointer_worker.h"

#include <cstdint>

#include "gfx/image_vars.h"

#include "os/handle.h"
#include "platform/lockstep.h"
#include "runtime/game_threads.h"

namespace {

int32_t g_pointerWorkerStop;

}  // namespace

void RequestOriginalPointerWorkerStop(int stop) { __atomic_store_n(&g_pointerWorkerStop, stop, __ATOMIC_RELEASE); }

// Until the mouse device and the display context exist there is nothing to
// poll: every pass finds input idle and clears the pointer state.
void RunOriginalPointerWorker(void*) {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_mainThreadHandle, 0, 0,
                  DUPLICATE_SAME_ACCESS);
  while (__atomic_load_n(&g_pointerWorkerStop, __ATOMIC_ACQUIRE) == 0) {
    g_pointerButtons = 0;
    g_pointerEdges = 0;
    g_pointerWorkerState = 0;
    Sleep(0);
  }
}
