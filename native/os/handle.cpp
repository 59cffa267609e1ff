#include "os/handle.h"

#include "os/event.h"
#include "os/last_error.h"
#include "os/thread.h"

namespace {

HANDLE const kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));
HANDLE const kCurrentThread = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2));

OsObject* AnyObjectOf(HANDLE handle) {
  auto* object = static_cast<OsObject*>(handle);
  if (handle == nullptr || handle == kCurrentProcess || handle == kCurrentThread) return nullptr;
  if (__atomic_load_n(&object->magic, __ATOMIC_ACQUIRE) != kOsObjectMagic) return nullptr;
  return object;
}

}  // namespace

HANDLE GetCurrentProcess() { return kCurrentProcess; }
HANDLE GetCurrentThread() { return kCurrentThread; }

void OsObjectInit(OsObject* object, OsObjectKind kind, void (*destroy)(OsObject*)) {
  object->kind = kind;
  object->references = 1;
  object->destroy = destroy;
  __atomic_store_n(&object->magic, kOsObjectMagic, __ATOMIC_RELEASE);
}

void OsObjectAddRef(OsObject* object) { __atomic_add_fetch(&object->references, 1, __ATOMIC_ACQ_REL); }

void OsObjectRelease(OsObject* object) {
  if (__atomic_sub_fetch(&object->references, 1, __ATOMIC_ACQ_REL) != 0) return;
  __atomic_store_n(&object->magic, 0u, __ATOMIC_RELEASE);
  object->destroy(object);
}

OsObject* OsObjectOf(HANDLE handle, OsObjectKind kind) {
  OsObject* object = AnyObjectOf(handle);
  if (object == nullptr || object->kind != kind) {
    SetLastError(kOsErrorInvalidHandle);
    return nullptr;
  }
  return object;
}

BOOL OsCloseHandle(HANDLE handle) {
  OsObject* object = AnyObjectOf(handle);
  if (object == nullptr) {
    SetLastError(kOsErrorInvalidHandle);
    return kFalse;
  }
  OsObjectRelease(object);
  return kTrue;
}

BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, HANDLE* target, DWORD, BOOL,
                     DWORD options) {
  if (sourceProcess != kCurrentProcess || targetProcess != kCurrentProcess || target == nullptr) {
    SetLastError(kOsErrorInvalidParameter);
    return kFalse;
  }
  OsObject* object = source == kCurrentThread ? &OsCurrentThreadObject()->header : AnyObjectOf(source);
  if (object == nullptr) {
    SetLastError(kOsErrorInvalidHandle);
    return kFalse;
  }
  OsObjectAddRef(object);
  *target = object;
  if ((options & DUPLICATE_CLOSE_SOURCE) != 0 && source != kCurrentThread) OsObjectRelease(object);
  return kTrue;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  if (handle == kCurrentThread) return milliseconds == INFINITE ? WAIT_FAILED : (OsSleep(milliseconds), WAIT_TIMEOUT);
  OsObject* object = AnyObjectOf(handle);
  if (object == nullptr) {
    SetLastError(kOsErrorInvalidHandle);
    return WAIT_FAILED;
  }
  if (object->kind == kOsObjectEvent) return OsEventWait(&reinterpret_cast<OsEvent*>(object)->state, milliseconds);
  return OsEventWait(&reinterpret_cast<OsThread*>(object)->ended, milliseconds);
}
