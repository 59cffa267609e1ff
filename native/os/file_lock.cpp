#include "os/file_lock.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

namespace {

int SetLock(int descriptor, short type) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // to the end, however the file grows
  return fcntl(descriptor, F_OFD_SETLK, &lock) == 0 ? 0 : -1;
}

}  // namespace

int OsLockFileShared(int descriptor) { return SetLock(descriptor, F_RDLCK); }

void OsUnlockFile(int descriptor) { SetLock(descriptor, F_UNLCK); }

int OsCreateTemporaryFile(const char* prefix, char* path, size_t size) {
  if (path == nullptr || size == 0) return -1;
  path[0] = 0;
  const char* directory = getenv("TMPDIR");
  if (directory == nullptr || directory[0] == 0) directory = P_tmpdir;
  int length = snprintf(path, size, "%s/%sXXXXXX", directory, prefix);
  if (length < 0 || static_cast<size_t>(length) >= size) {
    path[0] = 0;
    return -1;
  }
  int descriptor = mkostemp(path, O_CLOEXEC);  // always 0600
  if (descriptor < 0) path[0] = 0;
  return descriptor;
}
