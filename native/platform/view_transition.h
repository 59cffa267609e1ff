// The host of the game's main loop and the transitions between its screens.
// The main thread runs a host fiber beside the game's fiber: whenever the
// game reaches a yield point the host updates the window, sleeps the wait
// the game asked for while pumping events, and switches back. Under record
// or replay the main loop is called directly and every transition call does
// nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/critical_section.h"
#include "os/win_types.h"

using GameMainLoop = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

constexpr size_t kGameFiberCommit = 0x10000;
constexpr size_t kGameFiberReserve = 0x800000;

// Runs the main loop with the four entry arguments and returns its result.
int ViewTransitionRun(GameMainLoop mainLoop, HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                      int showCommand);

// 1 when the caller runs on the game fiber of the host loop's thread.
int InGame();
// Switches to the host, which waits ms before resuming the game.
void YieldToHost(uint32_t ms);
// On the game fiber: yields with ms and answers 1; elsewhere 0.
int ViewTransitionWaitForInput(uint32_t ms);
// The same, but only while a transition is active.
int ViewTransitionWait(uint32_t ms);
// 1 from a transition's begin until the host has shown its end; any thread.
int ViewTransitionActive();
// The frame bracket: the UI lock on the game fiber (answer 1), else 0.
int ViewTransitionFrameBegin();
void ViewTransitionFrameEnd(int locked);
// Yields once when the window should be updated.
void ViewTransitionPoll();
// A named, nestable transition; names must outlive it (string constants).
void ViewTransitionBegin(const char* name);
void ViewTransitionPhase(const char* name);
void ViewTransitionEnd();
// Counts one resource (a file opened for reading) of the open transition.
void ViewTransitionResource();
// The UI lock (g_uiCriticalSection), held by every frame and transition level.
CRITICAL_SECTION* ViewTransitionInputLock();
void ViewTransitionLockInput();
void ViewTransitionUnlockInput();
// How many times the UI lock has been entered (recursive entries too): read
// under the lock, an unchanged count means nobody else has held it since.
uint32_t ViewTransitionInputLockEntries();
// The toolkit registers the reset of its pointer buttons at start-up; the
// outermost transition's begin runs it.
using ViewTransitionButtonReset = void (*)();
void ViewTransitionSetButtonReset(ViewTransitionButtonReset reset);
void ViewTransitionResetButtons();

// Tests only: makes the next fiber creation fail (non-zero) or not.
void ViewTransitionFailFiberForTest(int fail);
// How many times the host has run between two game slices, for diagnostics.
uint32_t ViewTransitionHostRounds();
// The game fiber's stack while the host loop runs; null otherwise.
const void* ViewTransitionGameStack();
