// Events: a mutex and a condition variable on CLOCK_MONOTONIC. An
// auto-reset event releases one waiter per set; a manual-reset event stays
// set and releases every waiter until it is reset.
#pragma once

#include <pthread.h>

#include "os/handle.h"

struct OsEventState {
  pthread_mutex_t mutex;
  pthread_cond_t signal;
  int manualReset;
  int signalled;
};

struct OsEvent {
  OsObject header;
  OsEventState state;
};

// Security attributes and names are not supported: pass null.
HANDLE CreateEventA(void* attributes, BOOL manualReset, BOOL initialState, const char* name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// The same operations on an event embedded in another object.
void OsEventInit(OsEventState* event, int manualReset, int initialState);
void OsEventDestroy(OsEventState* event);
void OsEventSet(OsEventState* event);
void OsEventReset(OsEventState* event);
// WAIT_OBJECT_0 or WAIT_TIMEOUT.
DWORD OsEventWait(OsEventState* event, DWORD milliseconds);
