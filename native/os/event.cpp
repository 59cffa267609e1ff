#include "os/event.h"

#include <time.h>

#include <cerrno>
#include <new>

#include "os/clock.h"
#include "os/last_error.h"

namespace {

void DestroyEventObject(OsObject* object) {
  auto* event = reinterpret_cast<OsEvent*>(object);
  OsEventDestroy(&event->state);
  delete event;
}

OsEventState* EventOf(HANDLE handle) {
  OsObject* object = OsObjectOf(handle, kOsObjectEvent);
  return object != nullptr ? &reinterpret_cast<OsEvent*>(object)->state : nullptr;
}

}  // namespace

void OsEventInit(OsEventState* event, int manualReset, int initialState) {
  pthread_mutex_init(&event->mutex, nullptr);
  pthread_condattr_t attributes;
  pthread_condattr_init(&attributes);
  pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
  pthread_cond_init(&event->signal, &attributes);
  pthread_condattr_destroy(&attributes);
  event->manualReset = manualReset;
  event->signalled = initialState;
}

void OsEventDestroy(OsEventState* event) {
  pthread_cond_destroy(&event->signal);
  pthread_mutex_destroy(&event->mutex);
}

void OsEventSet(OsEventState* event) {
  pthread_mutex_lock(&event->mutex);
  event->signalled = 1;
  if (event->manualReset)
    pthread_cond_broadcast(&event->signal);
  else
    pthread_cond_signal(&event->signal);
  pthread_mutex_unlock(&event->mutex);
}

void OsEventReset(OsEventState* event) {
  pthread_mutex_lock(&event->mutex);
  event->signalled = 0;
  pthread_mutex_unlock(&event->mutex);
}

DWORD OsEventWait(OsEventState* event, DWORD milliseconds) {
  timespec deadline = OsDeadlineAfter(milliseconds == INFINITE ? 0 : milliseconds);
  pthread_mutex_lock(&event->mutex);
  int result = 0;
  while (!event->signalled && result != ETIMEDOUT) {
    if (milliseconds == INFINITE)
      pthread_cond_wait(&event->signal, &event->mutex);
    else
      result = pthread_cond_timedwait(&event->signal, &event->mutex, &deadline);
  }
  int taken = event->signalled;
  if (taken && !event->manualReset) event->signalled = 0;
  pthread_mutex_unlock(&event->mutex);
  return taken ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

HANDLE CreateEventA(void*, BOOL manualReset, BOOL initialState, const char*) {
  auto* event = new (std::nothrow) OsEvent;
  if (event == nullptr) {
    SetLastError(kOsErrorNotEnoughMemory);
    return nullptr;
  }
  OsEventInit(&event->state, manualReset != 0, initialState != 0);
  OsObjectInit(&event->header, kOsObjectEvent, DestroyEventObject);
  return event;
}

BOOL SetEvent(HANDLE handle) {
  OsEventState* event = EventOf(handle);
  if (event == nullptr) return kFalse;
  OsEventSet(event);
  return kTrue;
}

BOOL ResetEvent(HANDLE handle) {
  OsEventState* event = EventOf(handle);
  if (event == nullptr) return kFalse;
  OsEventReset(event);
  return kTrue;
}
