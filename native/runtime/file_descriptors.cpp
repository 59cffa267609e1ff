#include "runtime/file_descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>

#include "runtime/path_map.h"
#include "runtime/file_fault.h"

namespace {

constexpr unsigned char kCtrlZ = 0x1a;

// One text-mode bit per descriptor; the descriptor itself is the kernel's.
std::atomic<uint8_t> g_descriptorText[kGameDescriptorLimit];

bool Valid(int descriptor) { return descriptor >= 0 && descriptor < kGameDescriptorLimit; }

int LinuxFlags(int flags) {
  int result = O_CLOEXEC;
  if (flags & kOpenReadWrite)
    result |= O_RDWR;
  else if (flags & kOpenWriteOnly)
    result |= O_WRONLY;
  else
    result |= O_RDONLY;
  if (flags & kOpenAppend) result |= O_APPEND;
  if (flags & kOpenCreate) result |= O_CREAT;
  if (flags & kOpenTruncate) result |= O_TRUNC;
  if (flags & kOpenExclusive) result |= O_EXCL;
  return result;
}

ssize_t ReadRetrying(int descriptor, void* buffer, size_t count) {
  ssize_t n;
  do n = read(descriptor, buffer, count);
  while (n < 0 && errno == EINTR);
  return n;
}

// Writes all of count unless the system refuses; the bytes written, or -1
// when none were.
ssize_t WriteAll(int descriptor, const unsigned char* data, size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = write(descriptor, data + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// A CR as the last byte read: one byte more decides whether it ends a line.
// A byte that is not LF is left for the next read.
unsigned char ResolveTrailingCr(int descriptor) {
  unsigned char next = 0;
  if (ReadRetrying(descriptor, &next, 1) != 1) return '\r';
  if (next == '\n') return '\n';
  lseek(descriptor, -1, SEEK_CUR);
  return '\r';
}

// Folds CR LF into LF in place; Ctrl-Z ends the file, and the position is
// put back onto it so every later read also sees the end.
int TextFold(int descriptor, unsigned char* bytes, ssize_t count) {
  ssize_t out = 0;
  for (ssize_t i = 0; i < count; ++i) {
    unsigned char c = bytes[i];
    if (c == kCtrlZ) {
      lseek(descriptor, -(count - i), SEEK_CUR);
      break;
    }
    if (c == '\r') {
      if (i + 1 < count) {
        if (bytes[i + 1] == '\n') ++i, c = '\n';
      } else {
        c = ResolveTrailingCr(descriptor);
      }
    }
    bytes[out++] = c;
  }
  return static_cast<int>(out);
}

// The number of source bytes whose expansion fits in the first written
// bytes of the expanded text.
uint32_t SourceBytesWritten(const unsigned char* source, uint32_t count, ssize_t written) {
  uint32_t used = 0;
  ssize_t size = 0;
  while (used < count) {
    ssize_t need = source[used] == '\n' ? 2 : 1;
    if (size + need > written) break;
    size += need;
    ++used;
  }
  return used;
}

int TextWrite(int descriptor, const unsigned char* data, uint32_t count) {
  unsigned char chunk[1024];
  uint32_t done = 0;
  while (done < count) {
    size_t length = 0;
    uint32_t taken = 0;
    while (done + taken < count && length + 2 <= sizeof chunk) {
      unsigned char c = data[done + taken++];
      if (c == '\n') chunk[length++] = '\r';
      chunk[length++] = c;
    }
    ssize_t written = WriteAll(descriptor, chunk, length);
    if (written < 0) return done > 0 ? static_cast<int>(done) : -1;
    if (static_cast<size_t>(written) < length) return static_cast<int>(done + SourceBytesWritten(data + done, taken, written));
    done += taken;
  }
  return static_cast<int>(done);
}

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

// A read is of a data file: anything else (a FIFO would block the main
// thread forever, a device never ends) is refused. Closes the descriptor
// and answers false when refused.
bool KeepRegular(int descriptor, const char* mappedPath) {
  struct stat info {};
  bool known = fstat(descriptor, &info) == 0;
  if (known && S_ISREG(info.st_mode)) {
    int status = fcntl(descriptor, F_GETFL);
    if (status >= 0) fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK);
    return true;
  }
  LogFileFault("files", mappedPath, "refused: it is %s, not a regular file", known ? KindOf(info.st_mode) : "unknown");
  close(descriptor);
  errno = known && S_ISDIR(info.st_mode) ? EISDIR : EACCES;
  return false;
}

}  // namespace

int GameDescriptorOpenMapped(const char* mappedPath, int flags, int permission) {
  mode_t mode = 0;
  // The permission bits are the owner's alone, as the game asks (0x180 is
  // 0600); a created file is always readable by its owner.
  if (flags & kOpenCreate) mode = (permission & kPermissionWrite) ? 0600 : 0400;
  bool read = OpenFlagsReadOnly(flags);
  int descriptor;
  // Non-blocking only for the open itself: a FIFO without a writer must not
  // hold the open.
  do descriptor = open(mappedPath, LinuxFlags(flags) | (read ? O_NONBLOCK : 0), mode);
  while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return -1;
  if (read && !KeepRegular(descriptor, mappedPath)) return -1;
  if (!Valid(descriptor)) {
    close(descriptor);
    errno = EMFILE;
    return -1;
  }
  g_descriptorText[descriptor].store((flags & kOpenBinary) ? 0 : 1);
  if (flags & kOpenCreate) PathMapNoteCreated(mappedPath);
  return descriptor;
}

int GameDescriptorOpen(const char* gamePath, int flags, int permission) {
  char mapped[PATH_MAX];
  if (gamePath == nullptr) {
    errno = EINVAL;
    return -1;
  }
  if (!MapGamePath(gamePath, mapped, sizeof mapped)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  return GameDescriptorOpenMapped(mapped, flags, permission);
}

int GameDescriptorIsText(int descriptor) { return Valid(descriptor) && g_descriptorText[descriptor].load() != 0; }

int GameDescriptorRead(int descriptor, void* buffer, uint32_t count) {
  if (!Valid(descriptor) || (buffer == nullptr && count > 0)) {
    errno = EBADF;
    return -1;
  }
  if (count > INT_MAX) count = INT_MAX;
  ssize_t n = ReadRetrying(descriptor, buffer, count);
  if (n <= 0 || !GameDescriptorIsText(descriptor)) return static_cast<int>(n);
  return TextFold(descriptor, static_cast<unsigned char*>(buffer), n);
}

int GameDescriptorWrite(int descriptor, const void* data, uint32_t count) {
  if (!Valid(descriptor) || (data == nullptr && count > 0)) {
    errno = EBADF;
    return -1;
  }
  if (count > INT_MAX) count = INT_MAX;
  if (count == 0) return 0;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (GameDescriptorIsText(descriptor)) return TextWrite(descriptor, bytes, count);
  return static_cast<int>(WriteAll(descriptor, bytes, count));
}

int64_t GameDescriptorSeek(int descriptor, int64_t offset, int origin) {
  static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (!Valid(descriptor) || origin < 0 || origin > 2) {
    errno = EINVAL;
    return -1;
  }
  return lseek(descriptor, offset, kWhence[origin]);
}

int GameDescriptorClose(int descriptor) {
  if (!Valid(descriptor)) {
    errno = EBADF;
    return -1;
  }
  g_descriptorText[descriptor].store(0);
  return close(descriptor) == 0 ? 0 : -1;
}

int64_t GameDescriptorLength(int descriptor) {
  struct stat info;
  if (!Valid(descriptor) || fstat(descriptor, &info) != 0) return -1;
  return info.st_size;
}

int GameDescriptorCommit(int descriptor) {
  if (!Valid(descriptor)) return -1;
  return fsync(descriptor) == 0 ? 0 : -1;
}
