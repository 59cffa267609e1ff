#include "shell/palette_worker.h"

#include <cstring>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_worker.h"
#include "os/handle.h"
#include "os/thread.h"
#include "platform/lockstep.h"
#include "platform/replay/recorded_hooks.h"
#include "runtime/file_wrappers.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"

namespace {

int32_t g_paletteWorkerStop;
int (*g_governorMovieUpdate)();

// g_movieWorkerHandle once the worker has ended: the image's 32-bit -1.
HANDLE const kEndedWorker = reinterpret_cast<HANDLE>(uintptr_t{0xffffffff});

uint32_t Flags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }
void ClearFlags(uint32_t bits) { __atomic_and_fetch(&g_presentationFlags, ~bits, __ATOMIC_ACQ_REL); }

// The pointer worker yields to the fade while one runs.
void SetPointerWorkerPriority(int priority) {
  HANDLE pointer = __atomic_load_n(&g_mainThreadHandle, __ATOMIC_ACQUIRE);
  if (pointer != nullptr) SetThreadPriority(pointer, priority);
}

void SetAllEntries() {
  ShimPalette* palette = g_devicePalette;
  if (palette != nullptr)
    palette->table->SetEntries(palette, 0, 0, kPaletteEntryCount, OriginalPaletteEntries(g_currentPalette));
}

void EndFade() {
  SetPointerWorkerPriority(THREAD_PRIORITY_NORMAL);
  ClearFlags(kPresentationFading | kPresentationPaletteReapply);
}

// A pass, under the lock the game thread lays out a fade under.
int AdvanceFade() {
  EnterOriginalSurfaceLock();
  int done = AdvancePaletteTowardTarget(OriginalPaletteEntries(g_currentPalette),
                                        OriginalPaletteEntries(g_targetPalette), OriginalPaletteEntries(g_paletteSteps));
  LeaveOriginalSurfaceLock();
  return done;
}

void StepFade() {
  SetPointerWorkerPriority(THREAD_PRIORITY_BELOW_NORMAL);
  if (AdvanceFade()) {
    EndFade();
    ApplyOriginalPaletteOnVerticalBlank();
    return;
  }
  // Unsigned: a deadline across the tick counter's wrap still compares right.
  if (static_cast<int32_t>(GetTickCount() - __atomic_load_n(&g_transitionDeadline, __ATOMIC_ACQUIRE)) > 0) {
    EnterOriginalSurfaceLock();
    memcpy(g_currentPalette, g_targetPalette, kPaletteBytes);
    SetAllEntries();
    LeaveOriginalSurfaceLock();
    EndFade();
    EnterOriginalSurfaceLock();
    SetAllEntries();
    LeaveOriginalSurfaceLock();
    return;
  }
  ApplyOriginalPaletteOnVerticalBlank();
}

bool Stopping() {
  return (Flags() & kPresentationQuitting) != 0 || __atomic_load_n(&g_paletteWorkerStop, __ATOMIC_ACQUIRE) != 0;
}

}  // namespace

void RequestPaletteWorkerStop(int stop) { __atomic_store_n(&g_paletteWorkerStop, stop, __ATOMIC_RELEASE); }

void ApplyOriginalPaletteOnVerticalBlank() {
  EnterOriginalSurfaceLock();
  DrawFace* device = g_directDrawDevice;
  // Mended: after a failed rebuild of the flip chain there is no palette to set.
  if (device != nullptr && g_devicePalette != nullptr) {
    BOOL blank = 0;
    while (device->table->GetVerticalBlankStatus(device, &blank) == 0 && !blank) {
    }
    SetAllEntries();
  }
  LeaveOriginalSurfaceLock();
}

PaletteWorkerPass StepPaletteWorker() {
  if (Stopping()) return kPaletteWorkerEnd;
  if ((Flags() & kPresentationPaused) != 0) {
    Sleep(0);
    return kPaletteWorkerIdle;
  }
  // Movies come first: no fade moves while one plays.
  if (UpdateOriginalQueuedMovie() || (g_governorMovieUpdate != nullptr && g_governorMovieUpdate()))
    return kPaletteWorkerIdle;
  if ((Flags() & kPresentationFading) != 0) {
    StepFade();
    return kPaletteWorkerStepped;
  }
  if ((Flags() & kPresentationPaletteReapply) != 0) {
    ClearFlags(kPresentationPaletteReapply);
    ApplyOriginalPaletteOnVerticalBlank();
    return kPaletteWorkerStepped;
  }
  if (StartOriginalQueuedMovies()) return kPaletteWorkerIdle;
  SuspendThread(g_movieWorkerHandle);
  return kPaletteWorkerSuspended;
}

void SetOriginalGovernorMovieUpdate(int (*update)()) { g_governorMovieUpdate = update; }

void ResumeOriginalPaletteWorker() {
  HANDLE worker = __atomic_load_n(&g_movieWorkerHandle, __ATOMIC_ACQUIRE);
  if (worker != nullptr && worker != kEndedWorker) ResumeThread(worker);
}

void RunPaletteWorker(void*) {
  HANDLE self = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, 0, 0, DUPLICATE_SAME_ACCESS);
  __atomic_store_n(&g_movieWorkerHandle, self, __ATOMIC_RELEASE);
  while (StepPaletteWorker() != kPaletteWorkerEnd) {
  }
  // Mended: the handle is retired before it is closed, so that no resume
  // reaches a closed handle.
  __atomic_store_n(&g_movieWorkerHandle, kEndedWorker, __ATOMIC_RELEASE);
  CloseHandle(self);
}
