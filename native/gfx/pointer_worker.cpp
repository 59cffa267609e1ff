#include "gfx/pointer_worker.h"

#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "hires/shadow_draw.h"
#include "os/handle.h"
#include "platform/lockstep.h"
#include "runtime/game_threads.h"

namespace {

int32_t g_pointerWorkerStop;

}  // namespace

void RequestOriginalPointerWorkerStop(int stop) { __atomic_store_n(&g_pointerWorkerStop, stop, __ATOMIC_RELEASE); }

int StepOriginalPointerWorker() {
  if ((g_presentationFlags & kPresentationQuitting) != 0) return 0;
  if (__atomic_load_n(&g_pointerWorkerStop, __ATOMIC_ACQUIRE) != 0) return 0;
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || (g_presentationFlags & (kPresentationInactive | kPresentationLoadingScreen)) != 0) {
    g_pointerButtons = 0;
    g_pointerEdges = 0;
    g_pointerWorkerState = 0;
    return 1;
  }
  // The cursor is drawn after the poll has left the UI lock.
  if (PollOriginalPointerInput()) ShadowDrawOriginalSoftwareCursor(context->primarySurface, 0);
  return 1;
}

void RunOriginalPointerWorker(void*) {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_mainThreadHandle, 0, 0,
                  DUPLICATE_SAME_ACCESS);
  while (StepOriginalPointerWorker()) Sleep(0);
}
