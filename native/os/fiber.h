// Fibers: cooperative contexts of one thread, switched with ucontext on
// stacks the caller places. Sanitizer builds announce every switch to
// AddressSanitizer and ThreadSanitizer, so neither takes a switch for a
// stack overflow or a race.
#pragma once

#include <cstddef>

struct OsFiber;
// A start routine never returns: it ends by switching away for good.
using OsFiberStart = void (*)(void* argument);

// Turns the calling thread into its first fiber; null when it already is one.
OsFiber* OsConvertThreadToFiber();
// Undoes the conversion on the thread's own fiber; 0 when there is nothing to undo.
int OsConvertFiberToThread();
// The running fiber, or null when the thread is not a fiber.
OsFiber* OsCurrentFiber();
// A fiber that runs start(argument) on [stackBase, stackBase + stackSize)
// once switched to; null without a stack or a start routine.
OsFiber* OsCreateFiber(void* stackBase, size_t stackSize, OsFiberStart start, void* argument);
// Switches from the running fiber of this thread to fiber.
void OsSwitchToFiber(OsFiber* fiber);
// Frees a fiber that is not running; its stack stays the caller's.
void OsDeleteFiber(OsFiber* fiber);
