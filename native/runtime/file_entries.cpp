#include "runtime/file_entries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstring>

#include "runtime/asset_packs.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_trace.h"
#include "runtime/path_map.h"
#include "runtime/replay/path_guard.h"

QxtTrackSlot g_qxtSlots[kQxtSlots];

namespace {

FileOpenObserver g_readOnlyOpenObserver;
const FileSaveGuard* g_saveGuard;
FileLayoutPatcher g_layoutPatcher;

bool EndsWithQxt(const char* path) {
  size_t length = strlen(path);
  if (length < 4) return false;
  const char* tail = path + length - 4;
  return tail[0] == '.' && (tail[1] | 0x20) == 'q' && (tail[2] | 0x20) == 'x' && (tail[3] | 0x20) == 't';
}

int OpenUnguarded(const char* path, int flags, int permission) {
  char resolved[260];
  if (OpenFlagsReadOnly(flags) && AssetPackResolve(path, resolved, sizeof resolved))
    return GameDescriptorOpen(resolved, flags, permission);
  return GameDescriptorOpen(path, flags, permission);
}

const char* Outcome(int result) { return result == 0 ? "ok" : "fail"; }

}  // namespace

void FileSetReadOnlyOpenObserver(FileOpenObserver observer) { g_readOnlyOpenObserver = observer; }
void FileSetSaveGuard(const FileSaveGuard* guard) { g_saveGuard = guard; }
void FileSetLayoutPatcher(FileLayoutPatcher patcher) { g_layoutPatcher = patcher; }

int OriginalOpenFrom(const char* path, int flags, int permission, const void* caller) {
  if (OpenFlagsReadOnly(flags) && g_readOnlyOpenObserver != nullptr) g_readOnlyOpenObserver();
  if (!(flags & kOpenCreate)) permission = 0;
  BoundaryPathGuard("open", path, caller);
  int descriptor = -1;
  if (g_saveGuard == nullptr || !g_saveGuard->open(path, flags, permission, &descriptor))
    descriptor = OpenUnguarded(path, flags, permission);
  FileTrace("open %s 0x%lx %s", path, static_cast<uint32_t>(flags), descriptor >= 0 ? "ok" : "fail");
  QxtTrack(descriptor, path);
  return descriptor;
}

int OriginalOpen(const char* path, int flags, ...) {
  int permission = 0;
  if (flags & kOpenCreate) {
    va_list arguments;
    va_start(arguments, flags);
    permission = va_arg(arguments, int);
    va_end(arguments);
  }
  return OriginalOpenFrom(path, flags, permission, __builtin_return_address(0));
}

void QxtTrack(int descriptor, const char* path) {
  if (descriptor < 0 || path == nullptr || !EndsWithQxt(path) || g_layoutPatcher.hasRules == nullptr ||
      !g_layoutPatcher.hasRules())
    return;
  for (QxtTrackSlot& slot : g_qxtSlots) {
    if (slot.path[0] != 0) continue;
    slot.descriptor = descriptor;
    strncpy(slot.path, path, kQxtPathSize - 1);
    slot.path[kQxtPathSize - 1] = 0;
    return;
  }
}

int QxtTracked(int descriptor) {
  if (descriptor < 0) return -1;
  for (int i = 0; i < kQxtSlots; ++i)
    if (g_qxtSlots[i].path[0] != 0 && g_qxtSlots[i].descriptor == descriptor) return i;
  return -1;
}

int OriginalRead(int descriptor, void* buffer, uint32_t count) {
  int slot = QxtTracked(descriptor);
  int64_t before = slot >= 0 ? GameDescriptorSeek(descriptor, 0, 1) : -1;
  int result = GameDescriptorRead(descriptor, buffer, count);
  if (slot >= 0 && before == 0 && result > 0)
    g_layoutPatcher.patch(g_qxtSlots[slot].path, static_cast<unsigned char*>(buffer), static_cast<size_t>(result));
  return result;
}

int OriginalWrite(int descriptor, const void* data, uint32_t count) {
  int result = GameDescriptorWrite(descriptor, data, count);
  if (g_saveGuard != nullptr) g_saveGuard->wrote(descriptor, count, result);
  return result;
}

int OriginalFunction004f4372(int descriptor, const void* data, uint32_t count) {
  return OriginalWrite(descriptor, data, count);
}

int OriginalClose(int descriptor) {
  int slot = QxtTracked(descriptor);
  if (slot >= 0) g_qxtSlots[slot].path[0] = 0;
  return g_saveGuard != nullptr ? g_saveGuard->close(descriptor) : GameDescriptorClose(descriptor);
}

int32_t OriginalSeek(int descriptor, int32_t offset, int origin) {
  int64_t position = GameDescriptorSeek(descriptor, offset, origin);
  // The game's positions are 32-bit: a file beyond 2 GB is an error to it.
  if (position > INT32_MAX) {
    errno = EOVERFLOW;
    return -1;
  }
  return static_cast<int32_t>(position);
}

int32_t OriginalFunction004f664c(int descriptor) { return OriginalSeek(descriptor, 0, 1); }

int32_t OriginalFileLength(int descriptor) {
  int64_t length = GameDescriptorLength(descriptor);
  return length > INT32_MAX ? -1 : static_cast<int32_t>(length);
}

int OriginalUnlink(const char* path) {
  char mapped[PATH_MAX];
  int result = -1;
  if (path != nullptr && MapGamePath(path, mapped, sizeof mapped)) result = unlink(mapped) == 0 ? 0 : -1;
  if (result == 0) PathMapNoteRemoved(mapped);
  FileTrace("unlink %s %s", path, Outcome(result));
  return result;
}

int OriginalMakeDirectory(const char* path) {
  char mapped[PATH_MAX];
  int result = -1;
  if (path != nullptr && MapGamePath(path, mapped, sizeof mapped)) result = mkdir(mapped, 0777) == 0 ? 0 : -1;
  if (result == 0) PathMapNoteCreated(mapped);
  FileTrace("mkdir %s %s", path, Outcome(result));
  return result;
}
