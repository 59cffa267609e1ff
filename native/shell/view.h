// The view model: every screen of the game is a view of four callbacks
// (initialise, update, teardown, restore after surface loss) with a view id,
// a simulation state and a frame rate. A requester stores the new view's
// initializer in g_pendingViewCallback; the frame switches inside a named
// transition once no fade runs, and fades the new view in.
#pragma once

#include <cstdint>

// The callbacks' argument is never read: the game's shared no-op handler
// (NoOpCallback) serves as an update too.
using OriginalViewCallback = void(void* unused);
using OriginalViewRestore = int(void* unused);

constexpr uint32_t kDefaultFrameRate = 15;

// The switch: tears the old view down, calls the initializer, runs the new
// update once, presents, fades in to the game palette and resets the speed.
void SwitchOriginalView();
// One simulation step: camera, clock, both draw queues emptied, the update,
// the entity cadence.
void RunOriginalSimulationStep(OriginalViewCallback* update);
// Renders every root and the cursor into the back buffer and flips under the
// surface lock, rebuilding the flip chain when it was lost.
void PresentOriginalFrame();
// Rebuilds the flip chain and the palette after surface loss. While a
// rebuild fails the display globals stay null and the next frame retries.
void RecreatePrimaryBackbufferAndPalette();
// Copies the display objects of the context into the shell's globals.
void CopyOriginalDisplayObjects();
// The restore callback of views with nothing to rebuild: answers 1.
int ReturnTrueViewRestoreStub(void* unused);
// Requests a view: the initializer becomes pending and the old view fades
// to black while it keeps running; the frame switches once the fade ends.
void RequestOriginalView(OriginalViewCallback* initializer);

// Views by identity. A room below a screen asks for that screen's view by
// its id (gfx/presentation_flags.h); the wiring registers each view's
// initializer at start-up. A view nobody registered is refused with a log
// line naming it, and the current view stays.
void RegisterOriginalView(uint32_t viewId, OriginalViewCallback* initializer);
// The registered initializer of the view, or null.
OriginalViewCallback* OriginalViewInitializer(uint32_t viewId);
// RequestOriginalView with the view's initializer; 0 when refused.
int RequestOriginalViewById(uint32_t viewId);
// Makes the view pending without the fade, as a plain store of its
// initializer into g_pendingViewCallback does; 0 when refused (what was
// pending stays).
int SetOriginalPendingView(uint32_t viewId);
// Whether the pending initializer is the view's (false for a view nobody
// registered).
bool OriginalViewIsPending(uint32_t viewId);
