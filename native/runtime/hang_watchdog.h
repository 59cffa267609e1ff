// The optional watchdog that reports a main thread that stopped presenting.
#pragma once

#include "os/win_types.h"

// Starts the watchdog when SALTMARROW_HANG_AFTER_MS holds a positive
// decimal number of up to 15 characters; call it on the main thread.
void StartHangWatchdog();

// The watchdog thread: the parameter is the limit in milliseconds. Polls
// every 500 ms; once no frame was presented for the limit, it stops the main
// thread, logs its stack and ends the process with 3. A main thread that
// does not stop is reported by its last known place instead.
DWORD HangWatchdog(void* limitMilliseconds);

// Registered by the scheduler above: where the main thread was last seen,
// for a hang report that cannot stop it. Null until registered.
void SetHangPlaceSource(const char* (*place)());
