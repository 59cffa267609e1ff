#include "shell/palette_worker.h"

#include <cstdint>

#include "os/handle.h"
#include "platform/lockstep.h"

namespace {

int32_t g_paletteWorkerStop;

}  // namespace

void RequestPaletteWorkerStop(int stop) { __atomic_store_n(&g_paletteWorkerStop, stop, __ATOMIC_RELEASE); }

// No palette fade or movie is queued by this edition yet, so every pass is
// idle: the worker suspends itself until someone resumes it.
void RunPaletteWorker(void*) {
  while (__atomic_load_n(&g_paletteWorkerStop, __ATOMIC_ACQUIRE) == 0) SuspendThread(GetCurrentThread());
}
