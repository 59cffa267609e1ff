#include "gfx/pointer_worker.h"

#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "os/handle.h"
#include "platform/lockstep.h"

HANDLE g_mainThreadHandle;

namespace {

constexpr DWORD kPointerPollPauseMs = 1;

int32_t g_pointerWorkerStop;
PointerCursorDraw g_cursorDraw;

}  // namespace

void SetOriginalPointerCursorDraw(PointerCursorDraw draw) { g_cursorDraw = draw; }

void RequestOriginalPointerWorkerStop(int stop) { __atomic_store_n(&g_pointerWorkerStop, stop, __ATOMIC_RELEASE); }

int StepOriginalPointerWorker() {
  // The game thread sets these bits atomically while this worker runs.
  uint32_t flags = __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE);
  if ((flags & kPresentationQuitting) != 0) return 0;
  if (__atomic_load_n(&g_pointerWorkerStop, __ATOMIC_ACQUIRE) != 0) return 0;
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr || (flags & (kPresentationInactive | kPresentationLoadingScreen)) != 0) {
    // Outside the UI lock while the game thread builds and activates roots
    // (which read the buttons) and clears them at every view switch: they
    // are cleared only when set, so an idle worker writes nothing.
    if (__atomic_load_n(&g_pointerButtons, __ATOMIC_RELAXED) != 0)
      __atomic_store_n(&g_pointerButtons, 0, __ATOMIC_RELAXED);
    if (__atomic_load_n(&g_pointerEdges, __ATOMIC_RELAXED) != 0) __atomic_store_n(&g_pointerEdges, 0, __ATOMIC_RELAXED);
    g_pointerWorkerState = 0;
    return 1;
  }
  // The cursor is drawn after the poll has left the UI lock.
  if (PollOriginalPointerInput() && g_cursorDraw != nullptr) g_cursorDraw(context->primarySurface, 0);
  return 1;
}

void RunOriginalPointerWorker(void*) {
  // Mended: published atomically; a shutdown that comes before the worker's
  // first slice reads the handle on another thread.
  HANDLE self = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, 0, 0, DUPLICATE_SAME_ACCESS);
  __atomic_store_n(&g_mainThreadHandle, self, __ATOMIC_RELEASE);
  // Mended: a yield alone between polls keeps a whole core busy on a
  // machine with idle cores; a millisecond still polls far faster than the
  // display shows the pointer. Under record or replay any sleep is a step
  // of the scheduler, so the recorded run is the same.
  while (StepOriginalPointerWorker()) Sleep(kPointerPollPauseMs);
}
