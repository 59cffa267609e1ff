#include "runtime/file_streams.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "runtime/asset_packs.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_trace.h"
#include "runtime/image.h"
#include "runtime/low_place.h"
#include "runtime/replay/path_guard.h"

namespace {

intptr_t DescriptorOf(void* cookie) { return reinterpret_cast<intptr_t>(cookie); }

ssize_t CookieRead(void* cookie, char* buffer, size_t size) {
  return GameDescriptorRead(static_cast<int>(DescriptorOf(cookie)), buffer, static_cast<uint32_t>(size));
}

ssize_t CookieWrite(void* cookie, const char* data, size_t size) {
  int written = GameDescriptorWrite(static_cast<int>(DescriptorOf(cookie)), data, static_cast<uint32_t>(size));
  return written < 0 ? 0 : written;
}

int CookieSeek(void* cookie, off64_t* position, int whence) {
  int origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? 1 : 2;
  int64_t result = GameDescriptorSeek(static_cast<int>(DescriptorOf(cookie)), *position, origin);
  if (result < 0) return -1;
  *position = result;
  return 0;
}

int CookieClose(void* cookie) { return GameDescriptorClose(static_cast<int>(DescriptorOf(cookie))); }

// The stdio stream over a descriptor; "b" and "t" are the descriptor's
// business, so only the access letters are passed on.
FILE* StreamOver(int descriptor, int flags) {
  const char* mode = (flags & kOpenReadWrite) ? ((flags & kOpenAppend) ? "a+" : "r+")
                     : (flags & kOpenWriteOnly) ? ((flags & kOpenAppend) ? "a" : "w")
                                                : "r";
  cookie_io_functions_t functions = {CookieRead, CookieWrite, CookieSeek, CookieClose};
  return fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(descriptor)), mode, functions);
}

FILE* OpenStream(const char* path, const char* mode, int* descriptor) {
  int flags = StreamModeFlags(mode);
  if (flags < 0) {
    errno = EINVAL;
    return nullptr;
  }
  char resolved[260];
  const char* opened = path;
  if (strchr(mode, 'r') != nullptr && strchr(mode, '+') == nullptr && AssetPackResolve(path, resolved, sizeof resolved))
    opened = resolved;
  *descriptor = GameDescriptorOpen(opened, flags, kPermissionRead | kPermissionWrite);
  if (*descriptor < 0) return nullptr;
  FILE* stream = StreamOver(*descriptor, flags);
  if (stream == nullptr) GameDescriptorClose(*descriptor);
  return stream;
}

}  // namespace

int StreamModeFlags(const char* mode) {
  if (mode == nullptr) return -1;
  int flags;
  switch (mode[0]) {
    case 'r': flags = kOpenReadOnly; break;
    case 'w': flags = kOpenWriteOnly | kOpenCreate | kOpenTruncate; break;
    case 'a': flags = kOpenWriteOnly | kOpenCreate | kOpenAppend; break;
    default: return -1;
  }
  for (const char* c = mode + 1; *c != 0; ++c) {
    if (*c == '+') flags = (flags & ~kOpenWriteOnly) | kOpenReadWrite;
    if (*c == 'b') flags = (flags & ~kOpenText) | kOpenBinary;
    if (*c == 't') flags = (flags & ~kOpenBinary) | kOpenText;
  }
  return flags;
}

File32Shell* file32_open(const char* path, const char* mode, const void* caller) {
  BoundaryPathGuard("fopen", path, caller);
  int descriptor = -1;
  FILE* stream = (path != nullptr) ? OpenStream(path, mode, &descriptor) : nullptr;
  FileTrace("fopen %s %s %s", path, mode, stream != nullptr ? "ok" : "fail");
  if (stream == nullptr) return nullptr;
  auto* shell = static_cast<File32Shell*>(RuntimeLowAlloc(sizeof(File32Shell), "stdio FILE shell"));
  if (shell == nullptr) {
    fclose(stream);
    return nullptr;
  }
  memset(shell, 0, sizeof *shell);
  shell->stream = stream;
  shell->descriptor = descriptor;
  shell->flags = strchr(mode, 'r') != nullptr ? kStreamRead : kStreamWrite;
  return shell;
}

int file32_close(File32Shell* shell) {
  if (shell == nullptr) return -1;
  int result = fclose(shell->stream) == 0 ? 0 : -1;
  RuntimeLowFree(shell);
  return result;
}

void file32_sync_flags(File32Shell* shell) {
  shell->flags &= ~(kStreamAtEnd | kStreamError);
  if (feof(shell->stream)) shell->flags |= kStreamAtEnd;
  if (ferror(shell->stream)) shell->flags |= kStreamError;
}

size_t file32_read(void* buffer, size_t size, size_t count, File32Shell* shell) {
  if (shell == nullptr) return 0;
  size_t items = fread(buffer, size, count, shell->stream);
  file32_sync_flags(shell);
  return items;
}

File32Shell* OriginalFopen(const char* path, const char* mode) {
  return file32_open(path, mode, __builtin_return_address(0));
}

File32Shell* OriginalOpenFile(const char* path, const char* mode) {
  return file32_open(path, mode, __builtin_return_address(0));
}

int OriginalFclose(File32Shell* shell) { return file32_close(shell); }
int OriginalCloseFile(File32Shell* shell) { return file32_close(shell); }

size_t OriginalFread(void* buffer, size_t size, size_t count, File32Shell* shell) {
  GlobalsDataWatchPoll("fread");
  return file32_read(buffer, size, count, shell);
}

size_t OriginalReadFile(void* buffer, size_t size, size_t count, File32Shell* shell) {
  return file32_read(buffer, size, count, shell);
}

size_t OriginalFwrite(const void* data, size_t size, size_t count, File32Shell* shell) {
  if (shell == nullptr) return 0;
  size_t items = fwrite(data, size, count, shell->stream);
  file32_sync_flags(shell);
  return items;
}

int OriginalFscanf(File32Shell* shell, const char* format, ...) {
  GlobalsDataWatchPoll("fscanf");
  if (shell == nullptr) return -1;
  va_list arguments;
  va_start(arguments, format);
  int fields = vfscanf(shell->stream, format, arguments);
  va_end(arguments);
  file32_sync_flags(shell);
  return fields;
}

int OriginalFileno(File32Shell* shell) { return shell == nullptr ? -1 : shell->descriptor; }
