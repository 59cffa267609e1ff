// Kernel objects behind HANDLEs: every object starts with this header and
// is reference counted, one reference per handle plus any the layer holds
// itself (a running thread holds its own object).
#pragma once

#include "os/win_types.h"

enum OsObjectKind : uint32_t { kOsObjectEvent = 1, kOsObjectThread = 2 };

struct OsObject {
  uint32_t magic;
  OsObjectKind kind;
  uint32_t references;
  void (*destroy)(OsObject* object);
};

constexpr uint32_t kOsObjectMagic = 0x4f426a31;

// The pseudo handles of the current process and thread.
HANDLE GetCurrentProcess();
HANDLE GetCurrentThread();

void OsObjectInit(OsObject* object, OsObjectKind kind, void (*destroy)(OsObject*));
void OsObjectAddRef(OsObject* object);
void OsObjectRelease(OsObject* object);
// The object of a real handle of the given kind; null (and
// an invalid-handle error) for anything else.
OsObject* OsObjectOf(HANDLE handle, OsObjectKind kind);

// The operating system's close; the program's CloseHandle sits above it.
BOOL OsCloseHandle(HANDLE handle);
// Within this process only. The current-thread pseudo handle becomes a real
// handle of the calling thread.
BOOL DuplicateHandle(HANDLE sourceProcess, HANDLE source, HANDLE targetProcess, HANDLE* target, DWORD access,
                     BOOL inherit, DWORD options);
// Waits for an event to be set or a thread to end.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
