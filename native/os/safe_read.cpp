#include "os/safe_read.h"

#include <sys/uio.h>
#include <unistd.h>

int OsSafeRead(uintptr_t address, void* buffer, size_t size) {
  iovec local{buffer, size};
  iovec remote{reinterpret_cast<void*>(address), size};
  ssize_t copied = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
  return copied == static_cast<ssize_t>(size) ? 1 : 0;
}
