// The game's low-level file entries: descriptors with the runtime's open
// flags, the save guard around saved-game writes, the tracking of layout
// files for the layout patcher, and unlink and mkdir.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kQxtSlots = 16;
constexpr int kQxtPathSize = 260;

struct QxtTrackSlot {
  int32_t descriptor;
  char path[kQxtPathSize];  // empty when free
};
extern QxtTrackSlot g_qxtSlots[kQxtSlots];

// What the entries call in the rooms above, registered once at start-up by
// the program's wiring; without a registration the entries do without.
// A read-only open: the view transitions count it as a resource load.
using FileOpenObserver = void (*)();
void FileSetReadOnlyOpenObserver(FileOpenObserver observer);
// The save guard: open answers 1 when it handled the open (the descriptor,
// or -1, in *descriptor); close closes any descriptor.
struct FileSaveGuard {
  int (*open)(const char* path, int flags, int permission, int* descriptor);
  void (*wrote)(int descriptor, uint32_t requested, int result);
  int (*close)(int descriptor);
};
void FileSetSaveGuard(const FileSaveGuard* guard);
// The layout patcher: the first bytes read of a tracked layout file are
// handed to patch while hasRules answers 1.
struct FileLayoutPatcher {
  int (*hasRules)();
  void (*patch)(const char* path, unsigned char* bytes, size_t count);
};
void FileSetLayoutPatcher(FileLayoutPatcher patcher);

int OriginalOpen(const char* path, int flags, ...);
int OriginalRead(int descriptor, void* buffer, uint32_t count);
int OriginalWrite(int descriptor, const void* data, uint32_t count);
int OriginalFunction004f4372(int descriptor, const void* data, uint32_t count);
int OriginalClose(int descriptor);
int32_t OriginalSeek(int descriptor, int32_t offset, int origin);
int32_t OriginalFunction004f664c(int descriptor);
int32_t OriginalFileLength(int descriptor);
int OriginalUnlink(const char* path);
int OriginalMakeDirectory(const char* path);

// The open itself, with the code address that asked for it.
int OriginalOpenFrom(const char* path, int flags, int permission, const void* caller);
void QxtTrack(int descriptor, const char* path);
// The tracking slot of a descriptor, or -1.
int QxtTracked(int descriptor);
