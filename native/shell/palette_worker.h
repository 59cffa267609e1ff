// The palette and movie worker: serves the adviser and governor movies
// first, steps a running fade once per vertical blank, and suspends itself
// when there is nothing to do.
#pragma once

#include <cstdint>

// The thread routine the main loop starts through OriginalBeginThread; it
// ends once the game quits (or a stop is requested) and it next looks.
void RunPaletteWorker(void* argument);
// A stop besides the quitting flag, for callers that run the worker without
// a game around it.
void RequestPaletteWorkerStop(int stop);

// What one pass of the worker did.
enum PaletteWorkerPass {
  kPaletteWorkerEnd,        // the game quits: the worker returns
  kPaletteWorkerIdle,       // paused, or a movie played
  kPaletteWorkerStepped,    // a fade pass, a cut-off or a reapply
  kPaletteWorkerSuspended,  // nothing to do: it suspended itself and was resumed
};
PaletteWorkerPass StepPaletteWorker();
// The governor movie's decode step (the front port's), registered by the
// wiring: nonzero while a movie plays. Without one no governor movie plays.
void SetOriginalGovernorMovieUpdate(int (*update)());
// Resumes the worker when it has started and not yet ended; a worker that
// is not suspended is not affected.
void ResumeOriginalPaletteWorker();
// Sets the device palette to g_currentPalette on the next vertical blank,
// under the surface lock; nothing while there is no palette.
void ApplyOriginalPaletteOnVerticalBlank();
