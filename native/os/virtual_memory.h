// Address space at a chosen address: reserve, commit, map a view, release,
// and a look at which ranges are in use. Nothing is ever mapped over an
// existing mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "os/last_error.h"
#include "os/win_types.h"

// Something already lies in the range asked for (Windows value).
constexpr DWORD kOsErrorInvalidAddress = 487;

constexpr uint64_t kOsAllocationGranularity = 0x10000;

uint64_t OsPageSize();

enum OsPlaceKind { kOsReserve, kOsCommit };

// Maps size bytes at exactly address: reserved (no access) or committed
// (read/write). Null and the thread's last error set when it cannot;
// kOsErrorInvalidAddress means something already lies in the range.
void* OsPlaceAt(uint64_t address, size_t size, OsPlaceKind kind);
// Maps size bytes of the descriptor at offset 0, shared and read/write, at
// exactly address.
void* OsMapViewAt(int fd, uint64_t address, size_t size);
// Makes reserved pages read/write; 1 on success, else 0 and the last error.
int OsCommit(void* address, size_t size);
void OsRelease(void* address, size_t size);

// The ranges in use when the snapshot was taken, ascending.
struct OsAddressMap {
  std::vector<uint64_t> starts;
  std::vector<uint64_t> ends;
};
struct OsRegion {
  uint64_t base;
  uint64_t end;
  int free;
};
// 1 when the process's mappings could be read.
int OsReadAddressMap(OsAddressMap* map);
// The in-use or free region that holds address; 0 past the user address space.
int OsQueryRegion(const OsAddressMap& map, uint64_t address, OsRegion* region);
