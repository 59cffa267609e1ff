// The pointer worker: the thread that polls the mouse, runs the pointer
// state machine and moves the game's software cursor.
#pragma once

#include <cstdint>

#include "gfx/presentation_flags.h"
#include "os/win_types.h"
#include "platform/ddraw_types.h"

// The worker's own handle of the thread that started it, duplicated at its
// start; the join closes it.
extern HANDLE g_mainThreadHandle;

// Draws the software cursor after a poll moved it; the game registers its
// cursor at start-up (none: the pointer moves undrawn).
using PointerCursorDraw = void (*)(ShimSurface* surface, uint8_t keepSaved);
void SetOriginalPointerCursorDraw(PointerCursorDraw draw);

// Runs until the game quits (or a stop is requested); started once by the
// main loop through BeginGameThread.
void RunOriginalPointerWorker(void* argument);
// A stop besides the quitting flag, for callers that run the worker without
// a game around it.
void RequestOriginalPointerWorkerStop(int stop);
// One pass of the loop (without the yield); 0 once the worker should return.
int StepOriginalPointerWorker();
