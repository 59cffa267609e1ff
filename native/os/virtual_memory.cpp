#include "os/virtual_memory.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace {

constexpr uint64_t kUserSpaceEnd = 1ull << 47;

DWORD Win32FromErrno(int code) {
  switch (code) {
    case EEXIST: return kOsErrorInvalidAddress;
    case ENOMEM: return kOsErrorNotEnoughMemory;
    case EBADF: return kOsErrorInvalidHandle;
    default: return kOsErrorInvalidParameter;
  }
}

// A kernel without MAP_FIXED_NOREPLACE takes the address as a hint and puts
// the mapping elsewhere: that counts as "the address is taken".
void* CheckPlaced(void* result, uint64_t address, size_t size) {
  if (result == MAP_FAILED) {
    SetLastError(Win32FromErrno(errno));
    return nullptr;
  }
  if (reinterpret_cast<uint64_t>(result) != address) {
    munmap(result, size);
    SetLastError(kOsErrorInvalidAddress);
    return nullptr;
  }
  return result;
}

uint64_t ParseHex(const char*& p) {
  uint64_t value = 0;
  for (;; ++p) {
    char c = *p;
    if (c >= '0' && c <= '9') value = value * 16 + static_cast<uint64_t>(c - '0');
    else if (c >= 'a' && c <= 'f') value = value * 16 + static_cast<uint64_t>(c - 'a' + 10);
    else return value;
  }
}

int ReadWholeFile(const char* path, std::string* text) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char chunk[16384];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text->append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  return text->empty() ? 0 : 1;
}

}  // namespace

uint64_t OsPageSize() {
  long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? static_cast<uint64_t>(page) : 4096;
}

void* OsPlaceAt(uint64_t address, size_t size, OsPlaceKind kind) {
  int protection = kind == kOsCommit ? PROT_READ | PROT_WRITE : PROT_NONE;
  int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE;
  if (kind == kOsReserve) flags |= MAP_NORESERVE;
  void* result = mmap(reinterpret_cast<void*>(address), size, protection, flags, -1, 0);
  return CheckPlaced(result, address, size);
}

void* OsMapViewAt(int fd, uint64_t address, size_t size) {
  void* result = mmap(reinterpret_cast<void*>(address), size, PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_FIXED_NOREPLACE, fd, 0);
  return CheckPlaced(result, address, size);
}

int OsCommit(void* address, size_t size) {
  if (mprotect(address, size, PROT_READ | PROT_WRITE) == 0) return 1;
  SetLastError(Win32FromErrno(errno));
  return 0;
}

void OsRelease(void* address, size_t size) {
  if (address != nullptr && size > 0) munmap(address, size);
}

int OsReadAddressMap(OsAddressMap* map) {
  std::string text;
  if (!ReadWholeFile("/proc/self/maps", &text)) return 0;
  map->starts.clear();
  map->ends.clear();
  const char* p = text.c_str();
  while (*p != 0) {
    uint64_t start = ParseHex(p);
    if (*p == '-') ++p;
    uint64_t end = ParseHex(p);
    map->starts.push_back(start);
    map->ends.push_back(end);
    while (*p != 0 && *p != '\n') ++p;
    if (*p == '\n') ++p;
  }
  return 1;
}

int OsQueryRegion(const OsAddressMap& map, uint64_t address, OsRegion* region) {
  if (address >= kUserSpaceEnd) return 0;
  // The first mapping that ends above the address.
  auto it = std::upper_bound(map.ends.begin(), map.ends.end(), address);
  size_t i = static_cast<size_t>(it - map.ends.begin());
  if (i < map.starts.size() && map.starts[i] <= address) {
    *region = {map.starts[i], map.ends[i], 0};
    return 1;
  }
  uint64_t base = i > 0 ? map.ends[i - 1] : 0;
  uint64_t end = i < map.starts.size() ? map.starts[i] : kUserSpaceEnd;
  *region = {base, end, 1};
  return 1;
}
